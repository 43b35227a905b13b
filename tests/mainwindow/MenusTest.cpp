// The enabling rules applied when a menu opens, and the menu commands that exist so far.
#include "common/GameState.h"
#include "mainwindow/Menus.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "game/Game.h"
#include "players/Players.h"
#include "players/frmStats.h"
#include "players/frmUsers.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Fixture for the main window's menus: SetUp loads the window, and each test sets globals such as
// InputBusy, GameStage or Scores before calling a menu's click handler or triggering an action.
class MenusTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the window is loaded into the state it prepares.
        WindowTest::SetUp();
        // A non-owning pointer to the window that LoadMainWindow returns, used by every test.
        f = &LoadMainWindow();
    }
    // The table of a first start: the default player against a drawn opponent.
    void SetUserForTest()
    {
        // Qt reports a child widget as invisible while its top-level window is hidden, so the
        // window is shown here before later tests check pctCards->isVisible().
        f->show();
        HumanPlayer.Name.clear();
        // The later checks that the name is still Player 1 after a cancel depend on the player
        // this call seats.
        SetUser({});
    }
    FrmCrib* f = nullptr;
};

TEST_F(MenusTest, FileMenuEnablesResetAndConcedeByTheGamesState)
{
    // reset, concede and newPlayer are the expected enabled states of mnuNewGame, mnuConcede and
    // mnuUserName.
    struct Case {
        bool handRunning;
        int16_t inputBusy, gameBusy;
        int16_t player, computer;
        bool reset, concede, newPlayer;
    };
    // Worked rows: at 40 against 41 the player is behind, so concede is on; with GameBusy set,
    // reset goes off but concede stays on; with InputBusy set, or with the hand timer enabled, all
    // three go off.
    const Case cases[] = {
        {false, 0, 0, 40, 40, true, false, true},      // level scores: nothing to concede
        {false, 0, 0, 40, 41, true, true, true},       // behind: may concede
        {false, 0, 0, 60, 41, true, false, true},      // ahead
        {false, 0, kTrue, 10, 50, false, true, true},  // a step is running: no reset
        {false, kTrue, 0, 10, 50, false, false, false},
        {true, 0, 0, 10, 50, false, false, false},
    };
    for (const Case& c : cases) {
        // In this table, the enabled state of tmeHand stands for a hand in progress.
        f->tmeHand->setEnabled(c.handRunning);
        InputBusy = c.inputBusy;
        GameBusy = c.gameBusy;
        Scores[PlayerSeat] = c.player;
        // With seats 0 and 1, 1 - PlayerSeat is the computer's seat.
        Scores[1 - PlayerSeat] = c.computer;
        // The handler recomputes the enabling from the globals just set, so each row is judged on
        // its own state.
        mnuFile_Click();
        EXPECT_EQ(f->mnuNewGame->isEnabled(), c.reset) << c.player << " " << c.computer;
        EXPECT_EQ(f->mnuConcede->isEnabled(), c.concede) << c.player << " " << c.computer;
        EXPECT_EQ(f->mnuUserName->isEnabled(), c.newPlayer) << c.player << " " << c.computer;
        // Rename and Exit stay enabled in every row.
        EXPECT_TRUE(f->mnuRenamePlayer->isEnabled());
        EXPECT_TRUE(f->mnuExit->isEnabled());
    }
    // The last row enabled the timer, so it is disabled again before the test ends.
    f->tmeHand->setEnabled(false);
}

TEST_F(MenusTest, CribTutorIsOfferedDuringTheDiscardsAndAfterThemWhileTheDealIsKept)
{
    struct Case {
        int16_t stage;
        int16_t keptRank;
        bool enabled;
    };
    // Stages 0 and 3 are off even with a card rank set, 4 and 6 are on, 7 is off, and 9 is on when
    // DealtCards[1] holds rank 12.
    for (const Case c : {Case{0, 5, false}, Case{3, 5, false}, Case{4, 0, true}, Case{6, 0, true}, Case{7, 0, false},
                         Case{9, 12, true}}) {
        GameStage = c.stage;
        DealtCards[1].Rank = c.keptRank;
        mnuHelpMain_Click();
        EXPECT_EQ(f->mnuCribTutor->isEnabled(), c.enabled) << c.stage;
    }
}

TEST_F(MenusTest, OptionsMenuHoldsBackPreferencesAndStatisticsWhileInputIsBusy)
{
    InputBusy = kTrue;
    mnuOptions_Click();
    // While input is busy, Preferences and Statistics are held back but the card deck choice stays
    // enabled.
    EXPECT_FALSE(f->mnuOptionsSelect->isEnabled());
    EXPECT_FALSE(f->mnuPlayerStats->isEnabled());
    EXPECT_TRUE(f->mnuCardDeck->isEnabled());
    InputBusy = kFalse;
    mnuOptions_Click();
    // Only the Preferences item is checked again once input is free.
    EXPECT_TRUE(f->mnuOptionsSelect->isEnabled());
}

TEST_F(MenusTest, BoardItemSelectsTheBoardAndStoresTheChoice)
{
    // Triggering item 3 both sets CurrentBoard and stores the choice in the player's game
    // settings.
    f->mnuBoardType[3]->trigger();
    EXPECT_EQ(CurrentBoard, 3);
    EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), 3);
    // The board items are checked from index 1 to 4, and only the chosen one is checked.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f->mnuBoardType[i]->isChecked(), i == 3);
}

TEST_F(MenusTest, ViewScoringPadShowsThePadAndRemembersIt)
{
    f->mnuViewScoringPad->trigger();
    EXPECT_TRUE(Pad().isVisible());
    EXPECT_TRUE(HumanPlayer.Game.PadVisible.toBool());
}

TEST_F(MenusTest, ReviewUpdatesOpensTheFileOrSaysItIsMissing)
{
    mnuReviewUpdatesInfo_Click();
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    // With no file beside the program, one information dialog is shown and no shell command is
    // recorded.
    EXPECT_TRUE(platform::AskedDialogs()[0].text.startsWith(QStringLiteral("Unable to find file:\r\n\r\n\"")));
    EXPECT_EQ(platform::AskedDialogs()[0].title, QStringLiteral("Brannock Updates"));
    EXPECT_TRUE(platform::RecordedShell().empty());

    // An empty file is enough, since the call only needs the file to exist.
    QFile file(AppFolder + QStringLiteral("Brannock Updates.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    mnuReviewUpdatesInfo_Click();
    ASSERT_EQ(platform::RecordedShell().size(), 1u);
    EXPECT_TRUE(platform::RecordedShell()[0].startsWith(QStringLiteral("edit ")));
    EXPECT_TRUE(platform::RecordedShell()[0].endsWith(QStringLiteral("Brannock Updates.txt")));
}

TEST_F(MenusTest, ReviewUpdatesSaysWhichFileItCouldNotFindOrOpen)
{
    // The message quotes the resolved path with native separators, so the expected text is built
    // the same way.
    const QString path = QDir::toNativeSeparators(platform::ResolvePath(AppFolder + QStringLiteral("Brannock Updates.txt")));
    mnuReviewUpdatesInfo_Click();
    QFile file(AppFolder + QStringLiteral("Brannock Updates.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // While the editor failure is set, the shell command is still recorded but reported as failed.
    // The three calls therefore give a find dialog, an open dialog and then nothing, with two
    // shell commands in all.
    platform::RecordEditorFailure(true);
    mnuReviewUpdatesInfo_Click();
    platform::RecordEditorFailure(false);
    mnuReviewUpdatesInfo_Click();  // opens: nothing to say

    const auto& asked = platform::AskedDialogs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Unable to find file:\r\n\r\n\"") + path + QStringLiteral("\""));
    EXPECT_EQ(asked[1].text, QStringLiteral("Unable to open file:\r\n\r\n\"") + path + QStringLiteral("\""));
    for (const auto& dialog : asked) {
        EXPECT_EQ(dialog.title, QStringLiteral("Brannock Updates"));
        EXPECT_EQ(dialog.style, platform::vbInformation);
    }
    EXPECT_EQ(platform::RecordedShell().size(), 2u);
}

// The build puts the program's history of changes beside the program, where Review Updates
// finds it.
TEST_F(MenusTest, ReviewUpdatesOpensTheHistoryThatShipsBesideTheProgram)
{
    // The test programs live in "tests" of the build tree, beside the program.
    AppFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath() + QLatin1Char('/');
    // The test fails unless the build placed the history file beside the program, with its heading
    // as the first bytes.
    QFile file(AppFolder + QStringLiteral("Brannock Updates.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Brannock Updates"));
    mnuReviewUpdatesInfo_Click();
    EXPECT_TRUE(platform::AskedDialogs().empty());
    // The shell command carries the resolved path without native separators, unlike the message
    // text.
    EXPECT_EQ(platform::RecordedShell(),
              std::vector<QString>{QStringLiteral("edit ") + platform::ResolvePath(AppFolder + QStringLiteral("Brannock Updates.txt"))});
}

// A taken name is refused, and so is one the player files cannot hold: it would never be found
// again, and the game in progress would be lost at the next start.
TEST_F(MenusTest, RenamePlayerTakesAFreeNameAndRefusesATakenOneOrOneTheFilesCannotHold)
{
    // answer is the text the input box returns, nameAfter is the name expected everywhere
    // afterwards, and refusal is the second dialog's text.
    struct Case {
        QString answer;
        QString nameAfter;
        QString refusal;  // the message shown, empty for none
    };
    // An empty answer cancels, and an answer equal to the current name once trimmed changes
    // nothing. bRANNOCK is refused with its spelling echoed as typed. A tab is named as U+0009,
    // while the letter is shown as itself. 300 characters break the 50-character limit, and "  Ada
    // " is trimmed and taken.
    const Case cases[] = {
        {"", QStringLiteral("Player 1"), {}},                 // cancelled
        {"Player 1", QStringLiteral("Player 1"), {}},         // unchanged
        {"  Player 1 ", QStringLiteral("Player 1"), {}},      // unchanged once trimmed
        {"bRANNOCK", QStringLiteral("Player 1"), QStringLiteral("bRANNOCK Already Exists.")},
        {"Special K", QStringLiteral("Player 1"), QStringLiteral("Special K Already Exists.")},
        {QString::fromUtf8("\u0418\u0440\u043a"), QStringLiteral("Player 1"),
         QString::fromUtf8("A name may not hold the character \u0418.")},
        {QString(300, QLatin1Char('x')), QStringLiteral("Player 1"), QStringLiteral("A name may be at most 50 characters long.")},
        {"Ann\tBee", QStringLiteral("Player 1"), QStringLiteral("A name may not hold the character U+0009.")},
        {"  Ada  ", QStringLiteral("Ada"), {}},
    };
    for (const Case& c : cases) {
        // The name, its stored setting and the seat label are reset for each case, and the dialog
        // log is cleared so asked[0] is this case's prompt.
        HumanPlayer.Name = QStringLiteral("Player 1");
        platform::SaveSetting(QStringLiteral("User"), QStringLiteral("Name"), HumanPlayer.Name);
        f->lblColor[PlayerSeat]->SetCaption(HumanPlayer.Name);
        platform::ClearAskedDialogs();
        // Queues the text that the next input box returns.
        platform::PushInputBoxAnswer(c.answer);
        f->mnuRenamePlayer->trigger();

        const auto& asked = platform::AskedDialogs();
        ASSERT_GE(asked.size(), 1u) << c.answer.toStdString();
        EXPECT_EQ(asked[0].kind, platform::AskedDialog::Input);
        EXPECT_EQ(asked[0].text, QStringLiteral("What would you like to rename Player 1 to?"));
        EXPECT_EQ(asked[0].title, QStringLiteral("Rename Player"));
        // A refusal adds exactly one dialog after the prompt; a cancel or an accepted name adds
        // none.
        ASSERT_EQ(asked.size(), c.refusal.isEmpty() ? 1u : 2u) << c.answer.toStdString();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(asked[1].text, c.refusal);
            EXPECT_EQ(asked[1].title, QStringLiteral("Brannock"));
            EXPECT_EQ(asked[1].style, platform::vbInformation);
        }
        // The name in memory, the stored setting and the label caption must all agree.
        EXPECT_EQ(HumanPlayer.Name, c.nameAfter) << c.answer.toStdString();
        EXPECT_EQ(platform::GetSetting(QStringLiteral("User"), QStringLiteral("Name")), c.nameAfter) << c.answer.toStdString();
        EXPECT_EQ(f->lblColor[PlayerSeat]->Caption(), c.nameAfter) << c.answer.toStdString();
    }
}

// The prompt names the player once, in whole words, in either language.
TEST_F(MenusTest, RenamePlayerAsksInPlainWordsInEitherLanguage)
{
    struct Case {
        int language;
        QString name;
        QString prompt;
    };
    const Case cases[] = {
        {0, QStringLiteral("Player 1"), QStringLiteral("What would you like to rename Player 1 to?")},
        {1, QStringLiteral("Player 1"), QString::fromUtf8("Quel nouveau nom voulez-vous donner \u00e0 Player 1?")},
        {0, QStringLiteral("Ann 100%1"), QStringLiteral("What would you like to rename Ann 100%1 to?")},
    };
    for (const Case& c : cases) {
        HumanPlayer.Language = Tagged::int16(static_cast<int16_t>(c.language));
        HumanPlayer.Name = c.name;
        platform::ClearAskedDialogs();
        // An empty answer cancels, so the name stays as it was.
        platform::PushInputBoxAnswer(QString());
        f->mnuRenamePlayer->trigger();

        const auto& asked = platform::AskedDialogs();
        ASSERT_EQ(asked.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(asked[0].text, c.prompt);
        EXPECT_EQ(HumanPlayer.Name, c.name);
    }
    // Language 1 would otherwise carry into later prompts.
    HumanPlayer.Language = Tagged::int16(0);
}

TEST_F(MenusTest, NewLoadPlayerHidesTheCardsWhileTheWindowIsOpenThenSeatsTheChosenPlayer)
{
    SetUserForTest();
    struct Seen {
        bool shown = false, cardsHidden = false, busy = false;
    };
    // Cancel: nothing changes and the window goes.
    Seen cancel;
    // The zero-delay timer fires inside the event loop of the window that the trigger opens. The
    // trigger returns only after the lambda closes that window, so the lambda records what was
    // true while it was open.
    QTimer::singleShot(0, [&] {
        // While the window is open, the cards are hidden and InputBusy is set.
        cancel = {frmUsers && frmUsers->isVisible(), !f->pctCards->isVisible(), InputBusy != 0};
        if (frmUsers) frmUsers->cmdCancel->click();
    });
    f->mnuUserName->trigger();
    EXPECT_TRUE(cancel.shown);
    EXPECT_TRUE(cancel.cardsHidden);
    EXPECT_TRUE(cancel.busy);
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
    // Closing the window clears the frmUsers pointer, and the cards and InputBusy are restored.
    EXPECT_EQ(frmUsers, nullptr);
    EXPECT_TRUE(f->pctCards->isVisible());
    EXPECT_EQ(InputBusy, 0);

    // A new name: the player is seated and the pegs are sent to their holes.
    QTimer::singleShot(0, [&] {
        // If no window was created, the lambda does nothing.
        if (!frmUsers) return;
        frmUsers->txtUserName->setText(QStringLiteral("Ada"));
        frmUsers->cmdOk->click();
    });
    f->mnuUserName->trigger();
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Ada"));
    EXPECT_EQ(f->lblColor[PlayerSeat]->Caption(), QStringLiteral("Ada"));
    EXPECT_EQ(frmUsers, nullptr);
    EXPECT_TRUE(f->pctCards->isVisible());
    EXPECT_EQ(InputBusy, 0);
}

TEST_F(MenusTest, StatisticsShowsItsWindowModallyWithoutTheCards)
{
    SetUserForTest();
    bool shown = false, cardsHidden = false;
    QString caption;
    QTimer::singleShot(0, [&] {
        // The window must be modal as well as visible while the cards are hidden.
        shown = frmStats && frmStats->isVisible() && frmStats->isModal();
        cardsHidden = !f->pctCards->isVisible();
        if (!frmStats) return;
        caption = frmStats->windowTitle();
        // The window is closed through its own Exit item.
        frmStats->mnuExit->trigger();
    });
    f->mnuPlayerStats->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(cardsHidden);
    EXPECT_EQ(caption, QStringLiteral("Players Stats"));
    EXPECT_EQ(frmStats, nullptr);
    EXPECT_TRUE(f->pctCards->isVisible());
}

TEST_F(MenusTest, HomePageFollowsTheLanguage)
{
    f->mnuHomePage->trigger();
    HumanPlayer.Language = Tagged::int16(1);
    f->mnuHomePage->trigger();
    // Each trigger records one shell command. The address ends in /default.asp for language 0 and
    // in français/default.asp for language 1.
    ASSERT_EQ(platform::RecordedShell().size(), 2u);
    EXPECT_TRUE(platform::RecordedShell()[0].endsWith(QStringLiteral("/default.asp")));
    EXPECT_TRUE(platform::RecordedShell()[1].endsWith(QStringLiteral("fran\u00e7ais/default.asp")));
}

}  // namespace
