// Start-up, the pause every timed step uses, and the small shell helpers.
#include "board/Board.h"
#include "game/Startup.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "platform/Settings.h"
#include "support/WindowTest.h"

#include <QDir>

namespace {

class StartupTest : public WindowTest {};

// A clock that moves on by a fixed step at every reading.
struct SteppingClock {
    qint64 now;
    qint64 step;
    qint64 operator()() { return now += step; }
};

TEST_F(StartupTest, WaitEndsAtTheClocksSecondChange)
{
    platform::SetFastTime(false);
    auto clock = std::make_shared<SteppingClock>(SteppingClock{36000900 - 100, 100});  // 10:00:00.9
    platform::SetClockSource([clock] { return (*clock)(); });
    Wait(2);
    // Ends at the second change of the clock's seconds: about 10:00:02.0, not 10:00:02.9.
    EXPECT_GE(clock->now, 36002000);
    EXPECT_LT(clock->now, 36002200);
    platform::SetClockSource({});
}

TEST_F(StartupTest, WaitOfZeroSecondsReturnsAtOnce)
{
    platform::SetFastTime(false);
    auto clock = std::make_shared<SteppingClock>(SteppingClock{5000, 100});
    platform::SetClockSource([clock] { return (*clock)(); });
    Wait(0);
    EXPECT_LE(clock->now, 5200);
    platform::SetClockSource({});
}

// A click ends the pauses of the cut for deal and the deal (stages 0..3), never later ones.
TEST_F(StartupTest, WaitEndsEarlyAfterAClickOnlyUpToTheDeal)
{
    platform::SetFastTime(false);
    struct Case {
        int stage;
        int16_t skip;
        bool early;
    };
    for (const Case c : {Case{0, kTrue, true}, Case{3, kTrue, true}, Case{4, kTrue, false}, Case{9, kTrue, false},
                         Case{2, kFalse, false}}) {
        GameStage = static_cast<int16_t>(c.stage);
        SkipWait = c.skip;
        auto clock = std::make_shared<SteppingClock>(SteppingClock{100000, 250});
        platform::SetClockSource([clock] { return (*clock)(); });
        Wait(4);
        if (c.early)
            EXPECT_LT(clock->now, 101000) << "stage " << c.stage;
        else
            EXPECT_GE(clock->now, 104000) << "stage " << c.stage;
    }
    platform::SetClockSource({});
}

TEST_F(StartupTest, FileNameFromPathTakesTheTextAfterTheLastBackslash)
{
    EXPECT_EQ(FileNameFromPath("C:\\Sounds\\My Set\\go.wav"), QStringLiteral("go.wav"));
    EXPECT_EQ(FileNameFromPath("go.wav"), QStringLiteral("go.wav"));
    EXPECT_EQ(FileNameFromPath("C:\\Sounds\\"), QString());
}

TEST_F(StartupTest, LowColourDisplayIsEightBitsOrFewer)
{
    struct Case {
        int bits;
        bool low;
    };
    for (const Case c : {Case{8, true}, Case{4, true}, Case{0, true}, Case{16, false}, Case{24, false}, Case{32, false}})
        EXPECT_EQ(IsLowColorDisplay(c.bits), c.low) << c.bits;
}

TEST_F(StartupTest, FirstStartCreatesPlayerOneAndWaitsForTheFirstClick)
{
    Main();
    ASSERT_NE(frmCrib, nullptr);
    EXPECT_TRUE(frmCrib->isVisible());
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
    EXPECT_FALSE(ComputerPlayer.Name.isEmpty());
    EXPECT_EQ(GameStage, 0);
    EXPECT_EQ(WinningScore, 121);
    EXPECT_EQ(ComputerFile, QStringLiteral("cmc.dat"));
    EXPECT_EQ(ComputerExtensionFile, QStringLiteral("cmc2.dat"));
    EXPECT_TRUE(AppFolder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(platform::GetSetting("Main", "App Dir"), AppFolder.left(AppFolder.size() - 1));
    EXPECT_EQ(frmCrib->lblInfo->Tag, QStringLiteral("Click cards to begin"));
    EXPECT_TRUE(frmCrib->mnuBoardType[1]->isChecked());
    // The offscreen display has more than 256 colours: the light seat colours.
    EXPECT_EQ(PlayerColors[0], kLightBlue);
    EXPECT_EQ(PlayerColors[1], kLightRed);
    // The deck is stacked, face down, ready for the player's click.
    for (int k = 1; k <= 51; ++k) {
        EXPECT_TRUE(frmCrib->imgCard[k]->Visible());
        EXPECT_EQ(DeckCards[k].Shown, 0);
    }
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(StartupTest, StartUsesTheStoredPlayerName)
{
    platform::SaveSetting("User", "Name", "Marguerite");
    Main();
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Marguerite"));
    EXPECT_EQ(frmCrib->lblColor[PlayerSeat]->Caption(), QStringLiteral("Marguerite"));
}

// A session checkpoint (or a log-out that is then cancelled) saves, and the real exit later
// still saves the state of its own moment.
TEST_F(StartupTest, ACheckpointSaveDoesNotKeepTheRealExitFromSaving)
{
    LoadMainWindow();
    HumanPlayer.Name = QStringLiteral("First");
    SaveOnExit();
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("First"));
    HumanPlayer.Name = QStringLiteral("Second");
    ExitProgram();
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Second"));
}

}  // namespace
