/*
 * Wires the main window's menus to their handlers and carries out the menu commands. Enabling is
 * recomputed each time a top-level menu is about to show, from shared game state: the hand timer,
 * InputBusy, GameBusy, GameStage, Scores and PlayerSeat. The commands change HumanPlayer, save
 * settings and player records, and refresh the table. ConnectMenus takes the window, but every
 * handler reaches it again through the global frmCrib, so that pointer must be set before any menu
 * opens.
 */
#include "mainwindow/Menus.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/Startup.h"
#include "game/frmCribTutor.h"
#include "mainwindow/frmCrib.h"
#include "language/Language.h"
#include "language/frmAbout.h"
#include "language/frmRules.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmPad.h"
#include "options/frmCards.h"
#include "options/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "players/Players.h"
#include "players/frmStats.h"
#include "players/frmUsers.h"
#include "platform/Random.h"
#include "game/Game.h"
#include "platform/Shell.h"

#include <QAction>
#include <QApplication>
#include <cmath>
#include <QDir>

void ConnectMenus(FrmCrib& f)
{
    QObject::connect(f.mnuFile, &QMenu::aboutToShow, &f, &mnuFile_Click);
    QObject::connect(f.mnuOptions, &QMenu::aboutToShow, &f, &mnuOptions_Click);
    QObject::connect(f.mnuHelpMain, &QMenu::aboutToShow, &f, &mnuHelpMain_Click);
    QObject::connect(f.mnuUserName, &QAction::triggered, &f, &mnuUserName_Click);
    QObject::connect(f.mnuPlayerStats, &QAction::triggered, &f, &ShowStatsWindow);
    QObject::connect(f.mnuRenamePlayer, &QAction::triggered, &f, &mnuRenamePlayer_Click);
    QObject::connect(f.mnuNewGame, &QAction::triggered, &f, [] { ConcedeGame(true); });
    QObject::connect(f.mnuConcede, &QAction::triggered, &f, [] { ConcedeGame(false); });
    QObject::connect(f.mnuViewScoringPad, &QAction::triggered, &f, &mnuViewScoringPad_Click);
    QObject::connect(f.mnuCardDeck, &QAction::triggered, &f, &ShowCardDeckChooser);
    QObject::connect(f.mnuOptionsSelect, &QAction::triggered, &f, &ShowOptionsDialog);
    // Board type actions are indexed 1 to 4, and index 0 is not connected. Each lambda captures
    // its own copy of i, so every action passes its own index.
    for (int i = 1; i <= 4; ++i)
        QObject::connect(f.mnuBoardType[i], &QAction::triggered, &f, [i] { mnuBoardType_Click(i); });
    QObject::connect(f.mnuHomePage, &QAction::triggered, &f, &mnuHomePage_Click);
    QObject::connect(f.mnuReviewUpdatesInfo, &QAction::triggered, &f, &mnuReviewUpdatesInfo_Click);
    QObject::connect(f.mnuHelp, &QAction::triggered, &f, &ShowRulesWindow);
    QObject::connect(f.mnuAbout, &QAction::triggered, &f, &ShowAboutWindow);
    QObject::connect(f.mnuCribTutor, &QAction::triggered, &f, &mnuCribTutor_Click);
}

void mnuFile_Click()
{
    FrmCrib& f = *frmCrib;
    // Both are re-enabled first, so the busy branch below can return early without the idle rules
    // ever running.
    f.mnuNewGame->setEnabled(true);
    f.mnuUserName->setEnabled(true);
    // While the hand timer runs or input is pending, all three game commands are disabled
    // together.
    if (f.tmeHand->isEnabled() || InputBusy) {
        f.mnuNewGame->setEnabled(false);
        f.mnuUserName->setEnabled(false);
        f.mnuConcede->setEnabled(false);
        return;
    }
    // Concede is offered only when the opponent is strictly ahead: 80 to 95 for the opponent
    // enables it, and a tie disables it.
    f.mnuConcede->setEnabled(Scores[1 - PlayerSeat] > Scores[PlayerSeat]);
    f.mnuNewGame->setEnabled(!GameBusy);
}

void mnuOptions_Click()
{
    FrmCrib& f = *frmCrib;
    const bool busy = f.tmeHand->isEnabled() || InputBusy;
    f.mnuOptionsSelect->setEnabled(!busy);
    f.mnuPlayerStats->setEnabled(!busy);
}

void mnuHelpMain_Click()
{
    FrmCrib& f = *frmCrib;
    // Stages 4 to 6 count as discarding. Later stages offer the tutor only while DealtCards[1]
    // holds a rank above zero.
    const bool discarding = GameStage >= 4 && GameStage <= 6;
    f.mnuCribTutor->setEnabled(discarding || (GameStage > 6 && DealtCards[1].Rank > 0));
}

void mnuUserName_Click()
{
    // InputBusy stays set for the whole modal selection, which greys the File and Options
    // commands. It is cleared on both exit paths.
    InputBusy = kTrue;
    if (frmCrib) frmCrib->pctCards->hide();
    FrmUsers& users = LoadUsersWindow();
    users.ShowModal(frmCrib);
    // An empty NewName means no player was chosen, so the pegs and the player are left untouched.
    if (users.NewName.isEmpty()) {
        UnloadUsersWindow();
        if (frmCrib) frmCrib->pctCards->show();
        InputBusy = 0;
        return;
    }
    const QString chosen = users.NewName;
    QApplication::processEvents();
    SetUser(chosen);
    QApplication::processEvents();
    if (frmCrib) frmCrib->pctCards->show();
    QApplication::processEvents();
    for (size_t i = 0; i < 3; ++i) {
        // Each tick count is floor(Rnd * 40 + 15). A Rnd of 0.5 gives 35.
        PegTicks1[i] = static_cast<int16_t>(std::floor(platform::Rnd() * 40 + 15));
        PegTicks2[i] = static_cast<int16_t>(std::floor(platform::Rnd() * 40 + 15));
    }
    // With a game under way (a nonzero stage) the pegs are moved to their places; otherwise they
    // are scattered.
    if (GameStage != 0)
        MovePegs(true);
    else
        ScatterPegs();
    QApplication::processEvents();
    UnloadUsersWindow();
    if (frmCrib) frmCrib->pctCards->show();
    InputBusy = 0;
}

void mnuRenamePlayer_Click()
{
    QString title = frmCrib->mnuRenamePlayer->text();
    // The mnemonic marker is stripped so it does not show in the dialog title.
    title.remove(QLatin1Char('&'));
    const QString prompt = Translate(QStringLiteral("What would you like to rename %1 to?")).arg(HumanPlayer.Name);
    const QString answer = platform::InputBox(prompt, title, HumanPlayer.Name).trimmed();
    // A blank or unchanged answer cancels without a message.
    if (answer.isEmpty() || answer == HumanPlayer.Name) return;
    // A name the player files cannot hold would be lost at the next start.
    if (const QString problem = PlayerNameProblem(answer); !problem.isEmpty()) {
        platform::MsgBox(problem, platform::vbInformation, QStringLiteral("Brannock"));
        return;
    }
    // A name already used by a computer opponent or another human is refused.
    if (IsComputerOpponentName(answer) || HumanNameExists(answer)) {
        platform::MsgBox(answer + QStringLiteral(" ") + Translate(QStringLiteral("Already Exists")) + QStringLiteral("."),
                         platform::vbInformation, QStringLiteral("Brannock"));
        return;
    }
    // The name is stored in memory, in the settings and in the player record before the window is
    // touched. Without a window, the steps stop there.
    HumanPlayer.Name = answer;
    platform::SaveSetting(QStringLiteral("User"), QStringLiteral("Name"), answer);
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"), false,
                     false);
    if (!frmCrib) return;
    frmCrib->lblColor[PlayerSeat]->SetCaption(answer);
    // The star ratings are redrawn from the computer opponent's trophy total.
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));
}

void mnuBoardType_Click(int index)
{
    SetBoard(index);
    HumanPlayer.Game.BoardOption = Tagged::int16(index);
}

void mnuViewScoringPad_Click()
{
    Pad().show();
    HumanPlayer.Game.PadVisible = Tagged::boolean(true);
}

void mnuHomePage_Click()
{
    // Passes whether the player's Language converts to 1.
    ShellOpen(MakerHomePage(HumanPlayer.Language.toInt() == 1));
}

void mnuReviewUpdatesInfo_Click()
{
    const QString path = platform::ResolvePath(AppFolder + QStringLiteral("Brannock Updates.txt"));
    const QString quoted = QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
    // Existence is checked first, so a missing file and a file that will not open get different
    // messages.
    if (!platform::FileExists(path)) {
        platform::MsgBox(QStringLiteral("Unable to find file:\r\n\r\n") + quoted, platform::vbInformation,
                         QStringLiteral("Brannock Updates"));
        return;
    }
    if (!platform::OpenInTextEditor(path))
        platform::MsgBox(QStringLiteral("Unable to open file:\r\n\r\n") + quoted, platform::vbInformation,
                         QStringLiteral("Brannock Updates"));
}
