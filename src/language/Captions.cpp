// The caption sets of the main window and the scoring pad. Most captions are fixed texts; the
// status labels show the translation of the English key kept in their tag, and the opponent's
// name label the opponent's name in the current language.
#include "language/Captions.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"

#include <QAction>
#include <QMenu>

namespace {

// Every caption is written on its own: a control that is not there is skipped.
void SetCaption(QMenu* menu, const QString& caption)
{
    if (menu) menu->setTitle(caption);
}
void SetCaption(QAction* item, const QString& caption)
{
    if (item) item->setText(caption);
}
void SetCaption(platform::Label* label, const QString& caption)
{
    if (label) label->SetCaption(caption);
}

QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// A translated text as a menu caption: a plain "&" in it is doubled, or the menu would take it
// for an access key.
QString MenuText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A menu caption taken from the dictionary with its access key on the first letter.
QString WithAccessKey(const char* key)
{
    return QStringLiteral("&") + MenuText(T(key));
}

// The opponent's name label is the one of the seat the player does not hold.
platform::Label* OpponentNameLabel(FrmCrib& Form)
{
    if (PlayerSeat != 0 && PlayerSeat != 1) return nullptr;
    return Form.lblColor[static_cast<size_t>(1 - PlayerSeat)];
}

void ApplyEnglishMainSet(FrmCrib& Form)
{
    SetCaption(Form.mnuAbout, QStringLiteral("&About..."));
    SetCaption(Form.mnuBoard, QStringLiteral("&Board"));
    SetCaption(Form.mnuBoardType[1], QStringLiteral("&Twenty-Nine"));
    SetCaption(Form.mnuBoardType[2], QStringLiteral("&Classic"));
    SetCaption(Form.mnuBoardType[3], QStringLiteral("&Quick Sprints"));
    SetCaption(Form.mnuBoardType[4], QStringLiteral("&Lost and Found"));
    SetCaption(Form.mnuCardDeck, QStringLiteral("Card &Deck"));
    SetCaption(Form.mnuExit, QStringLiteral("E&xit"));
    SetCaption(Form.mnuFile, QStringLiteral("    &File    "));
    SetCaption(Form.mnuHelp, QStringLiteral("&Rules"));
    SetCaption(Form.mnuHelpMain, QStringLiteral("    &More    "));
    SetCaption(Form.mnuCribTutor, QStringLiteral("Crib &Tutor"));
    SetCaption(Form.mnuHomePage, QStringLiteral("Home &Page"));
    SetCaption(Form.mnuLanguageSelect, QStringLiteral("&Language"));
    SetCaption(Form.mnuNewGame, QStringLiteral("&Reset (Fixes Locked Game)"));
    SetCaption(Form.mnuConcede, QStringLiteral("&Concede this Game"));
    SetCaption(Form.mnuOptions, QStringLiteral("    &Options    "));
    SetCaption(Form.mnuPlayerStats, QStringLiteral("Statistics"));
    SetCaption(Form.mnuRenamePlayer, QStringLiteral("Rename &Player"));
    SetCaption(Form.mnuUserName, QStringLiteral("&New/Load  Player"));
    ApplyGameSpeed();
    SetCaption(Form.lblStars, QStringLiteral("Opponent's rating out of 5 stars"));
    if (Form.lblCrib) Form.lblCrib->SetLeft(60);
    if (Form.lblCrib) Form.lblCrib->SetCaption(Translate(Form.lblCrib->Tag));
    if (Form.lblInfo) Form.lblInfo->SetCaption(Translate(Form.lblInfo->Tag));
    SetCaption(OpponentNameLabel(Form), Translate(ComputerPlayer.Name));
    SetCaption(Form.lblReDeal, QStringLiteral("Re-Deal"));
    SetCaption(Form.lblClickHere, QStringLiteral("Click here for your Trophy"));
    SetCaption(Form.lblReady, QStringLiteral("Ready"));
    SetCaption(Form.mnuViewScoringPad, QStringLiteral("&View Scoring Pad"));
    SetCaption(Form.mnuOptionsSelect, QStringLiteral("&Preferences..."));
    SetCaption(Form.mnuReviewUpdatesInfo, QStringLiteral("&Review Updates"));
}

void ApplyFrenchMainSet(FrmCrib& Form)
{
    SetCaption(Form.mnuAbout, QStringLiteral("Auteur..."));
    SetCaption(Form.mnuBoard, WithAccessKey("Board"));
    SetCaption(Form.mnuBoardType[1], WithAccessKey("Twenty-Nine"));
    SetCaption(Form.mnuBoardType[2], WithAccessKey("Classic"));
    SetCaption(Form.mnuBoardType[3], WithAccessKey("Quick Sprints"));
    SetCaption(Form.mnuBoardType[4], WithAccessKey("Lost and Found"));
    SetCaption(Form.mnuCardDeck, QStringLiteral("Jeu de Cartes"));
    SetCaption(Form.mnuExit, QStringLiteral("Sortir"));
    SetCaption(Form.mnuFile, QStringLiteral("    &Fichier    "));
    SetCaption(Form.mnuHelp, QStringLiteral("R\u00e8glements"));
    SetCaption(Form.mnuHelpMain, QStringLiteral("Aide"));
    SetCaption(Form.mnuCribTutor, QStringLiteral("Guide de Crib"));
    SetCaption(Form.mnuHomePage, QStringLiteral("Page de D\u00e9marrage"));
    SetCaption(Form.mnuLanguageSelect, QStringLiteral("&Langue"));
    SetCaption(Form.mnuNewGame, QStringLiteral("(&Reset) Remise \u00e0 Z\u00e9ro (r\u00e9tablir le jeu bloqu\u00e9)"));
    SetCaption(Form.mnuConcede, QStringLiteral("&Conc\u00e9der cette Partie"));
    SetCaption(Form.mnuOptions, QStringLiteral("    &Options    "));
    SetCaption(Form.mnuPlayerStats, QStringLiteral("Statistiques"));
    SetCaption(Form.mnuRenamePlayer, QStringLiteral("&Renommer Joueur"));
    SetCaption(Form.mnuUserName, QStringLiteral("Changer/Nouveau Joueur"));
    ApplyGameSpeed();
    SetCaption(Form.lblStars, QStringLiteral("Niveau de difficult\u00e9 de l'adversaire sur 5 \u00e9toiles"));
    if (Form.lblCrib) Form.lblCrib->SetLeft(20);
    if (Form.lblCrib) Form.lblCrib->SetCaption(Translate(Form.lblCrib->Tag));
    if (Form.lblInfo) Form.lblInfo->SetCaption(Translate(Form.lblInfo->Tag));
    SetCaption(OpponentNameLabel(Form), Translate(ComputerPlayer.Name));
    SetCaption(Form.lblReDeal, QStringLiteral("Re-") + T("Deal"));
    SetCaption(Form.lblClickHere, QStringLiteral("Cliquez ici pour votre Troph\u00e9e"));
    SetCaption(Form.lblReady, QStringLiteral("Pr\u00eat(e)"));
    SetCaption(Form.mnuViewScoringPad, WithAccessKey("View Scoring Pad"));
    SetCaption(Form.mnuOptionsSelect, QStringLiteral("&Pr\u00e9f\u00e9rences..."));
    SetCaption(Form.mnuReviewUpdatesInfo, QStringLiteral("&R\u00e9viser Mises \u00e0 Jour (L'Anglais Seulement)"));
}

}  // namespace

void TranslateMainForm(FrmCrib& Form)
{
    const int language = HumanPlayer.Language.toInt();
    if (language == 1)
        ApplyFrenchMainSet(Form);
    else if (language != 2)
        ApplyEnglishMainSet(Form);
    // The name captions may have changed width: the star strips follow them in every language.
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));
}

void TranslatePadForm(FrmPad& Form)
{
    const int language = HumanPlayer.Language.toInt();
    if (language == 1) {
        Form.setWindowTitle(T("Score Keeper"));
        SetCaption(Form.mnuClear, MenuText(T("Clear all")));
        SetCaption(Form.mnuExit, MenuText(T("Exit")));
        SetCaption(Form.mnuFile, QStringLiteral("    &Fichier    "));
        // The dictionary's text holds a plain "&", which a menu caption would take for an access key.
        SetCaption(Form.mnuPrint, MenuText(T("Print B & W")));
        SetCaption(Form.mnuPrintColor, MenuText(T("Print Color")));
        SetCaption(Form.mnuViewInNotepad, MenuText(T("View in Notepad")));
    } else if (language != 2) {
        Form.setWindowTitle(QStringLiteral("Score Keeper"));
        SetCaption(Form.mnuClear, QStringLiteral("Clear All"));
        SetCaption(Form.mnuExit, QStringLiteral("Exit"));
        SetCaption(Form.mnuFile, QStringLiteral("    &File    "));
        SetCaption(Form.mnuPrint, QStringLiteral("Print B && W"));
        SetCaption(Form.mnuPrintColor, QStringLiteral("Print Color"));
        SetCaption(Form.mnuViewInNotepad, QStringLiteral("View in Notepad"));
    }
}
