// The caption sets of the main window and the scoring pad, and SetLanguage applying them: the
// stored language, the Language menu's check mark and which set each language applies.
#include "language/Captions.h"
#include "language/Language.h"
#include "mainwindow/frmPad.h"
#include "support/WindowTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <functional>

namespace {

// One caption of a caption set: how to read and write it, and its English and French texts.
struct Caption {
    // Label printed with a failed check, so the message shows which caption did not match.
    QString name;
    // The closures hold the widget pointer, so a Caption can be used only while that widget still
    // exists.
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    // Expected text after SetLanguage(0); the French field is expected after SetLanguage(1).
    QString english;
    QString french;
};

// Translate works in whatever language HumanPlayer.Language holds when it is called. The same key
// can therefore give English or French depending on when the set is built.
QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// A menu's caption is its title. An item's caption, below, is its action text.
Caption MenuCaption(const char* name, QMenu* menu, const QString& english, const QString& french)
{
    return {QString::fromUtf8(name), [menu] { return menu->title(); }, [menu](const QString& s) { menu->setTitle(s); }, english, french};
}
Caption ItemCaption(const char* name, QAction* item, const QString& english, const QString& french)
{
    return {QString::fromUtf8(name), [item] { return item->text(); }, [item](const QString& s) { item->setText(s); }, english, french};
}
// Labels are read and written through platform::Label's own Caption/SetCaption, not a Qt text
// property.
Caption LabelCaption(const char* name, platform::Label* label, const QString& english, const QString& french)
{
    return {QString::fromUtf8(name), [label] { return label->Caption(); }, [label](const QString& s) { label->SetCaption(s); },
            english, french};
}

// The main window's set. The French texts taken from the dictionary are looked up while French
// is the language, so call this after choosing it.
std::vector<Caption> MainCaptions(FrmCrib& f)
{
    // lblCrib, lblInfo and the opponent's lblColor have the same T(...) result in both fields.
    // Their texts are composed from a tag or a name in the current language, so the expected value
    // follows the language in force when this is called. With PlayerSeat 0 the opponent label is
    // lblColor[1].
    return {
        ItemCaption("mnuAbout", f.mnuAbout, "&About...", "Auteur..."),
        MenuCaption("mnuBoard", f.mnuBoard, "&Board", "&" + T("Board")),
        ItemCaption("mnuBoardType(1)", f.mnuBoardType[1], "&Twenty-Nine", "&" + T("Twenty-Nine")),
        ItemCaption("mnuBoardType(2)", f.mnuBoardType[2], "&Classic", "&" + T("Classic")),
        ItemCaption("mnuBoardType(3)", f.mnuBoardType[3], "&Quick Sprints", "&" + T("Quick Sprints")),
        ItemCaption("mnuBoardType(4)", f.mnuBoardType[4], "&Lost and Found", "&" + T("Lost and Found")),
        ItemCaption("mnuCardDeck", f.mnuCardDeck, "Card &Deck", "Jeu de Cartes"),
        ItemCaption("mnuExit", f.mnuExit, "E&xit", "Sortir"),
        MenuCaption("mnuFile", f.mnuFile, "    &File    ", "    &Fichier    "),
        ItemCaption("mnuHelp", f.mnuHelp, "&Rules", QStringLiteral("R\u00e8glements")),
        MenuCaption("mnuHelpMain", f.mnuHelpMain, "    &More    ", "Aide"),
        ItemCaption("mnuCribTutor", f.mnuCribTutor, "Crib &Tutor", "Guide de Crib"),
        ItemCaption("mnuHomePage", f.mnuHomePage, "Home &Page", QStringLiteral("Page de D\u00e9marrage")),
        MenuCaption("mnuLanguageSelect", f.mnuLanguageSelect, "&Language", "&Langue"),
        ItemCaption("mnuNewGame", f.mnuNewGame, "&Reset (Fixes Locked Game)",
                    QStringLiteral("(&Reset) Remise \u00e0 Z\u00e9ro (r\u00e9tablir le jeu bloqu\u00e9)")),
        ItemCaption("mnuConcede", f.mnuConcede, "&Concede this Game", QStringLiteral("&Conc\u00e9der cette Partie")),
        MenuCaption("mnuOptions", f.mnuOptions, "    &Options    ", "    &Options    "),
        ItemCaption("mnuPlayerStats", f.mnuPlayerStats, "Statistics", "Statistiques"),
        ItemCaption("mnuRenamePlayer", f.mnuRenamePlayer, "Rename &Player", "&Renommer Joueur"),
        ItemCaption("mnuUserName", f.mnuUserName, "&New/Load  Player", "Changer/Nouveau Joueur"),
        LabelCaption("lblStars", f.lblStars, "Opponent's rating out of 5 stars",
                     QStringLiteral("Niveau de difficult\u00e9 de l'adversaire sur 5 \u00e9toiles")),
        LabelCaption("lblCrib", f.lblCrib, T("Computers Crib"), T("Computers Crib")),
        LabelCaption("lblInfo", f.lblInfo, T("Computers Turn"), T("Computers Turn")),
        LabelCaption("opponent's lblColor", f.lblColor[static_cast<size_t>(1 - PlayerSeat)], T("Marta Quell"), T("Marta Quell")),
        LabelCaption("lblReDeal", f.lblReDeal, "Re-Deal", "Re-" + T("Deal")),
        LabelCaption("lblClickHere", f.lblClickHere, "Click here for your Trophy", QStringLiteral("Cliquez ici pour votre Troph\u00e9e")),
        LabelCaption("lblReady", f.lblReady, "Ready", QStringLiteral("Pr\u00eat(e)")),
        ItemCaption("mnuViewScoringPad", f.mnuViewScoringPad, "&View Scoring Pad", "&" + T("View Scoring Pad")),
        ItemCaption("mnuOptionsSelect", f.mnuOptionsSelect, "&Preferences...", QStringLiteral("&Pr\u00e9f\u00e9rences...")),
        ItemCaption("mnuReviewUpdatesInfo", f.mnuReviewUpdatesInfo, "&Review Updates",
                    QStringLiteral("&R\u00e9viser Mises \u00e0 Jour (L'Anglais Seulement)")),
    };
}

// The pad's set includes its window title, read and written through windowTitle/setWindowTitle.
// Most French texts come from the dictionary, so build it while French is the language.
std::vector<Caption> PadCaptions(FrmPad& f)
{
    // Captures the pad by reference, so the title caption is valid only while that pad object
    // lives.
    auto title = Caption{"window caption", [&f] { return f.windowTitle(); }, [&f](const QString& s) { f.setWindowTitle(s); },
                         "Score Keeper", T("Score Keeper")};
    return {
        title,
        ItemCaption("mnuClear", f.mnuClear, "Clear All", T("Clear all")),
        ItemCaption("mnuExit", f.mnuExit, "Exit", T("Exit")),
        MenuCaption("mnuFile", f.mnuFile, "    &File    ", "    &Fichier    "),
        // A doubled "&" shows one ampersand in a menu.
        ItemCaption("mnuPrint", f.mnuPrint, "Print B && W", T("Print B & W").replace("&", "&&")),
        ItemCaption("mnuPrintColor", f.mnuPrintColor, "Print Color", T("Print Color")),
        ItemCaption("mnuViewInNotepad", f.mnuViewInNotepad, "View in Notepad", T("View in Notepad")),
    };
}

// Writes a marker text into every caption. A later ExpectSet can then tell whether SetLanguage
// rewrote each one or left it alone.
void Scribble(const std::vector<Caption>& captions)
{
    for (const Caption& c : captions) c.set(QStringLiteral("scribble"));
}

// Untouched expects the marker itself, meaning SetLanguage changed none of the set's captions.
enum class Set { English, French, Untouched };

void ExpectSet(const std::vector<Caption>& captions, Set set, const char* where)
{
    for (const Caption& c : captions) {
        // Example: for Set::French and mnuExit, the expected text is "Sortir". For Set::Untouched
        // every caption must still read "scribble".
        const QString expected = set == Set::English ? c.english : set == Set::French ? c.french : QStringLiteral("scribble");
        EXPECT_EQ(c.get(), expected) << where << ": " << c.name.toStdString();
    }
}

// Fixture with the main window loaded and both players named. lblInfo and lblCrib are given tag
// keys, which SetLanguage translates again to rebuild their captions.
class CaptionsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        HumanPlayer.Name = QStringLiteral("Ann Tully");
        ComputerPlayer.Name = QStringLiteral("Marta Quell");
        PlayerSeat = 0;
        // Load the window first; the tags and the label caption below are set on its widgets.
        LoadMainWindow();
        // With English chosen, this tag becomes the opponent's name followed by "'s Turn", as the
        // first test checks.
        frmCrib->lblInfo->Tag = QStringLiteral("Computers Turn");
        frmCrib->lblCrib->Tag = QStringLiteral("Computers Crib");
        // The player's own name label is outside the set. The tests check that SetLanguage leaves
        // it as written here.
        frmCrib->lblColor[0]->SetCaption(HumanPlayer.Name);
    }
};

// Overwrites both windows' sets, then checks that English restores every caption without dropping
// the function-key shortcuts.
TEST_F(CaptionsTest, EnglishSetsCaptionBothWindowsAndKeepTheShortcuts)
{
    Scribble(MainCaptions(*frmCrib));
    Scribble(PadCaptions(Pad()));
    // Moves lblCrib away so the next check proves SetLanguage positions it. English puts it at 60
    // and French at 20.
    frmCrib->lblCrib->SetLeft(500);
    // Language 0 is English.
    SetLanguage(0);

    ExpectSet(MainCaptions(*frmCrib), Set::English, "main window");
    ExpectSet(PadCaptions(Pad()), Set::English, "scoring pad");
    // The tag "Computers Turn" is composed with the opponent's name in English.
    EXPECT_EQ(frmCrib->lblInfo->Caption(), QStringLiteral("Marta Quell's Turn"));
    EXPECT_EQ(frmCrib->lblCrib->Left(), 60);
    // Not part of the set: the player's own name label and the language items.
    EXPECT_EQ(frmCrib->lblColor[0]->Caption(), QStringLiteral("Ann Tully"));
    EXPECT_EQ(frmCrib->mnuLanguage[0]->text(), QStringLiteral("&English"));
    EXPECT_EQ(frmCrib->mnuLanguage[1]->text(), QStringLiteral("&Fran\u00e7ais"));
    // Setting the item texts must not clear the shortcuts: F11, F12 and F4 stay on their items.
    EXPECT_EQ(frmCrib->mnuNewGame->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(frmCrib->mnuConcede->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(frmCrib->mnuCribTutor->shortcut(), QKeySequence(Qt::Key_F4));
}

// Same as the English test with language 1, checking the French texts and lblCrib's French
// position.
TEST_F(CaptionsTest, FrenchSetsCaptionBothWindows)
{
    Scribble(MainCaptions(*frmCrib));
    Scribble(PadCaptions(Pad()));
    SetLanguage(1);

    ExpectSet(MainCaptions(*frmCrib), Set::French, "main window");
    ExpectSet(PadCaptions(Pad()), Set::French, "scoring pad");
    EXPECT_EQ(frmCrib->lblCrib->Left(), 20);
    EXPECT_EQ(frmCrib->mnuNewGame->shortcut(), QKeySequence(Qt::Key_F11));
}

// One language value, whether the French item should end up checked, and which caption set should
// appear.
struct LanguageCase {
    int language;
    bool frenchChecked;
    Set set;
};

TEST_F(CaptionsTest, SetLanguageStoresTheValueMovesTheCheckMarkAndAppliesItsSet)
{
    // 0 gives English and 1 gives French. 2 checks the English item but leaves the captions alone.
    // Out-of-range values such as 5 and -1 behave as English.
    const LanguageCase cases[] = {
        {0, false, Set::English}, {1, true, Set::French}, {2, false, Set::Untouched}, {5, false, Set::English}, {-1, false, Set::English},
    };
    for (const LanguageCase& c : cases) {
        // Start from the other item checked, so the mark has to move.
        frmCrib->mnuLanguage[0]->setChecked(c.frenchChecked);
        frmCrib->mnuLanguage[1]->setChecked(!c.frenchChecked);
        Scribble(MainCaptions(*frmCrib));
        Scribble(PadCaptions(Pad()));

        SetLanguage(c.language);

        // The value is stored as an Int16 tagged value, even when it is out of range.
        EXPECT_EQ(HumanPlayer.Language.type, Tagged::Int16) << c.language;
        EXPECT_EQ(HumanPlayer.Language.toInt(), c.language);
        EXPECT_EQ(frmCrib->mnuLanguage[0]->isChecked(), !c.frenchChecked) << c.language;
        EXPECT_EQ(frmCrib->mnuLanguage[1]->isChecked(), c.frenchChecked) << c.language;
        const std::string where = "language " + std::to_string(c.language);
        // The sets are built after SetLanguage, so their dictionary texts come from the language
        // just stored. Untouched ignores those texts.
        ExpectSet(MainCaptions(*frmCrib), c.set, where.c_str());
        ExpectSet(PadCaptions(Pad()), c.set, where.c_str());
    }
}

// Language 2 keeps whatever captions are showing, here the French ones, yet it moves the check
// mark to the English item.
TEST_F(CaptionsTest, LanguageTwoAfterFrenchKeepsTheFrenchCaptions)
{
    SetLanguage(1);
    // The French captions taken from the dictionary, read while French is the language.
    const std::vector<Caption> main = MainCaptions(*frmCrib);
    const std::vector<Caption> pad = PadCaptions(Pad());
    SetLanguage(2);
    ExpectSet(main, Set::French, "main window");
    ExpectSet(pad, Set::French, "scoring pad");
    EXPECT_TRUE(frmCrib->mnuLanguage[0]->isChecked());
    EXPECT_FALSE(frmCrib->mnuLanguage[1]->isChecked());
}

// A language change rebuilds lblInfo from its tag: "Player wins" becomes the player's name plus "
// Wins". lblCrib is rebuilt from its tag as well. lblComments has no tag and keeps its French
// text.
TEST_F(CaptionsTest, ChangeOfLanguageRetranslatesStatusLabelsButNotTheCommentLine)
{
    SetLanguage(1);
    frmCrib->lblInfo->SetCaption(QStringLiteral("Tour de Marta Quell"));
    frmCrib->lblComments->SetCaption(QStringLiteral("Quinze 2"));
    frmCrib->lblInfo->Tag = QStringLiteral("Player wins");
    SetLanguage(0);
    EXPECT_EQ(frmCrib->lblInfo->Caption(), QStringLiteral("Ann Tully Wins"));
    EXPECT_EQ(frmCrib->lblCrib->Caption(), QStringLiteral("Marta Quell's crib"));
    EXPECT_EQ(frmCrib->lblComments->Caption(), QStringLiteral("Quinze 2"));
}

// With PlayerSeat 1 the opponent's label is lblColor[0]. The player's name differs from the
// opponent's only in letter case, so the opponent's label gets the " (Pone)" suffix. The player's
// label keeps the text written to it.
TEST_F(CaptionsTest, OpponentLabelFollowsTheNameRuleOnTheOpponentsSeat)
{
    PlayerSeat = 1;
    HumanPlayer.Name = QStringLiteral("MARTA QUELL");
    frmCrib->lblColor[1]->SetCaption(HumanPlayer.Name);
    SetLanguage(0);
    EXPECT_EQ(frmCrib->lblColor[0]->Caption(), QStringLiteral("Marta Quell (Pone)"));
    EXPECT_EQ(frmCrib->lblColor[1]->Caption(), QStringLiteral("MARTA QUELL"));

    // An opponent named like a message about the opponent is captioned without looping.
    ComputerPlayer.Name = QStringLiteral("Computer wins");
    SetLanguage(1);
    EXPECT_TRUE(frmCrib->lblColor[0]->Caption().contains(QStringLiteral("Computer wins")));
}

// With the pad unloaded, SetLanguage loads it without showing it and applies the pad's captions to
// it.
TEST_F(CaptionsTest, LanguageChangeLoadsTheScoringPadHiddenWithItsCaptions)
{
    UnloadPad();
    ASSERT_FALSE(PadLoaded());
    SetLanguage(0);
    ASSERT_TRUE(PadLoaded());
    EXPECT_FALSE(Pad().isVisible());
    ExpectSet(PadCaptions(Pad()), Set::English, "scoring pad");
}

// The standard buttons of a message box as they read, without their access-key marks.
QStringList ButtonTexts(const QMessageBox& box)
{
    // The order Yes, No, Cancel, Ok matches the expected lists. Every box in the test is built
    // with all four buttons, so button() finds each one.
    QStringList texts;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    return texts;
}

// Checks that Qt's standard button texts follow the game's language. A box already open changes
// once pending events are processed, and a box built later starts in the new language. Switching
// back to English restores both.
TEST_F(CaptionsTest, QtsOwnButtonsSpeakTheChosenLanguageAtOnce)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok;
    SetLanguage(0);
    // Built before the switch to French, so only an event can change its buttons.
    QMessageBox open(QMessageBox::Question, QStringLiteral("Brannock"), QStringLiteral("?"), buttons);
    const QStringList english = {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), QStringLiteral("OK")};
    ASSERT_EQ(ButtonTexts(open), english);

    SetLanguage(1);
    QApplication::processEvents();  // the change of language reaches the open windows
    const QStringList french = {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler"), QStringLiteral("OK")};
    EXPECT_EQ(ButtonTexts(open), french);
    // Built after the switch, so it must read French at once, without processing events.
    QMessageBox opened(QMessageBox::Question, QStringLiteral("Brannock"), QStringLiteral("?"), buttons);
    EXPECT_EQ(ButtonTexts(opened), french);

    SetLanguage(0);
    QApplication::processEvents();
    EXPECT_EQ(ButtonTexts(open), english);
    EXPECT_EQ(ButtonTexts(opened), english);
}

}  // namespace
