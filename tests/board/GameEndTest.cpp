// The end of a game: where a game ends, how it is classed (win, skunk over 30, double skunk over
// 60), what it counts for both sides, and the games it is credited to the match.
#include "board/BoardTest.h"
#include "language/Language.h"
#include "mainwindow/frmPad.h"

namespace {

class GameEndTest : public BoardTest {
protected:
    // LongMatch is set to 1 so that the games credited are not cut by the match target; the
    // capping test below sets its own values.
    void SetUp() override
    {
        BoardTest::SetUp();
        PlayerSeat = 0;
        GamesWon = {0, 0};
        HumanPlayer.Game.LongMatch = 1;
    }
    static void AllowDoubleSkunks(bool on) { HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(on); }
};

TEST_F(GameEndTest, WhereAGameEnds)
{
    struct Case {
        bool doubleSkunks;
        int16_t player, computer;
        int16_t winner;
    };
    // With double skunks on, only 121 ends the game, so 100-10 plays on. With them off, a side
    // reaching 91 while the other has 60 or less also ends it (91-60 and 59-95 end, 91-61 does
    // not). 125-30 ends and is cut back to 121.
    const Case cases[] = {
        {true, 121, 90, 0},   {true, 121, 91, 0},  {true, 60, 121, 1},   {true, 100, 10, -1},
        {false, 91, 60, 0},   {false, 90, 0, -1},  {false, 91, 61, -1},  {false, 59, 95, 1},
        {false, 120, 119, -1}, {false, 125, 30, 0},
    };
    for (const Case& c : cases) {
        AllowDoubleSkunks(c.doubleSkunks);
        GameWinner = -1;
        Scores = {c.player, c.computer};
        // CheckGameOver(false) returns whether the game has ended and sets GameWinner to the
        // winning seat; GameWinner stays -1 when play goes on.
        EXPECT_EQ(CheckGameOver(false), c.winner >= 0) << c.player << "-" << c.computer;
        EXPECT_EQ(GameWinner, c.winner) << c.player << "-" << c.computer;
        EXPECT_LE(Scores[0], 121);
    }
}

TEST_F(GameEndTest, TheMarginClassesTheGameAndCountsItForBothSides)
{
    struct Case {
        bool doubleSkunks;
        int16_t player, computer;
        const char* key;
        int games;
        int playerSkunks, playerSkunked;
    };
    // The margin decides the class: 121-91 (30) is a plain win counting 1 game, 121-90 (31) a
    // skunk counting 2, 121-61 (60) still a skunk, and 121-60 (61) a double skunk counting 3. With
    // double skunks off, 95-30 (65) is still recorded as a double skunk.
    const Case cases[] = {
        {true, 121, 90, "Player has Skunked", 2, 1, 0},
        {true, 121, 91, "Player wins", 1, 0, 0},
        {true, 121, 61, "Player has Skunked", 2, 1, 0},
        {true, 121, 60, "Has been Double Skunked", 3, 2, 0},
        {false, 91, 60, "Player has Skunked", 2, 1, 0},
        {false, 95, 30, "Has been Double Skunked", 3, 2, 0},
        {true, 50, 121, "was Double Skunked by", 3, 0, 1},
        {true, 85, 121, "Player was Skunked", 2, 0, 1},
        {true, 100, 121, "Computer wins", 1, 0, 0},
    };
    for (const Case& c : cases) {
        HumanCounters = {};
        ComputerCounters = {};
        AllowDoubleSkunks(c.doubleSkunks);
        GameWinner = -1;
        MatchOver = -1;  // keep the match end out of this test
        Scores = {c.player, c.computer};
        const bool humanWon = c.player > c.computer;
        const int margin = std::abs(c.player - c.computer);
        ASSERT_TRUE(CheckGameOver(true)) << c.key;
        EXPECT_EQ(frmCrib->lblInfo->Tag, QLatin1String(c.key));
        // Only the non-skunk keys get a "!" after their translation, for example "Player wins"
        // becomes its translation plus "!".
        const QString status = Translate(QLatin1String(c.key)) + (std::string_view(c.key).find("kunk") == std::string_view::npos ? "!" : "");
        EXPECT_EQ(frmCrib->lblInfo->Caption(), status);
        // Both sides' GamesPlayed grow by the games the result counts for. The skunk counters grow
        // by 1 for a skunk and by 2 for a double skunk, mirrored between winner and loser.
        EXPECT_EQ(HumanCounters.GamesPlayed, c.games) << c.key;
        EXPECT_EQ(ComputerCounters.GamesPlayed, c.games);
        EXPECT_EQ(HumanCounters.Skunks, c.playerSkunks) << c.key;
        EXPECT_EQ(ComputerCounters.Skunked, c.playerSkunks);
        EXPECT_EQ(HumanCounters.Skunked, c.playerSkunked);
        EXPECT_EQ(ComputerCounters.Skunks, c.playerSkunked);
        // Wins and Losses grow by the games counted, but each margin sum grows by the margin only
        // once.
        EXPECT_EQ((humanWon ? HumanCounters : ComputerCounters).Wins, c.games);
        EXPECT_EQ((humanWon ? ComputerCounters : HumanCounters).Losses, c.games);
        EXPECT_EQ((humanWon ? HumanCounters : ComputerCounters).VictoryMarginSum, margin);
        EXPECT_EQ((humanWon ? ComputerCounters : HumanCounters).DefeatMarginSum, margin);
    }
    // The player's double skunk reads as a message with both names.
    EXPECT_EQ(Translate(QStringLiteral("Has been Double Skunked")), QStringLiteral("Ann has Double Skunked Brannock!!"));
    // A status line saved under the old misspelt key reads the same.
    EXPECT_EQ(Translate(QStringLiteral("Has Been Doouble Skunked")), QStringLiteral("Ann has Double Skunked Brannock!!"));
}

TEST_F(GameEndTest, GamesCreditedAreCappedByTheMatchTarget)
{
    struct Case {
        int16_t longMatch, gamesWon, player, computer;
        int games;
    };
    // In a short match, 4 games already won leaves a credit of 1 even for a skunk (121-85) or a
    // double skunk (121-40), and 3 won leaves 2. A long match with none won credits the full 3.
    const Case cases[] = {
        {0, 4, 121, 85, 1}, {0, 4, 121, 40, 1}, {0, 3, 121, 40, 2}, {0, 3, 121, 85, 2}, {1, 0, 121, 40, 3},
    };
    AllowDoubleSkunks(true);
    for (const Case& c : cases) {
        HumanCounters = {};
        HumanPlayer.Game.LongMatch = c.longMatch;
        GamesWon = {c.gamesWon, 0};
        GameWinner = -1;
        MatchOver = -1;
        Scores = {c.player, c.computer};
        CheckGameOver(true);
        EXPECT_EQ(HumanCounters.GamesPlayed, c.games) << c.gamesWon << " games, " << c.player << "-" << c.computer;
    }
}

TEST_F(GameEndTest, AnnouncingWritesThePadPlaysTheCheerAndOpensTheTable)
{
    platform::ClearRecordedSounds();
    Scores = {121, 100};
    MatchOver = -1;
    // Table card 3 is the player's and card 4 the computer's. The test later checks that only the
    // player's card pointer changes.
    TableCards[3] = {1, 5, 5, 5, 0, PlayerSeat, kTrue, 0};
    TableCards[4] = {2, 10, 24, 11, 0, static_cast<int16_t>(1 - PlayerSeat), kTrue, 0};
    frmCrib->imgPlay[3]->SetMousePointer(platform::vbArrow);
    frmCrib->imgPlay[4]->SetMousePointer(platform::vbArrow);
    frmCrib->lblCrib->Tag = QStringLiteral("Your Crib");
    MugginsState = 30;
    MugginsBusy = -1;
    // The announcing path writes the winner to the pad and clears the crib label tag. It resets
    // the muggins state, shows both table cards, sets the custom pointer on the player's cards and
    // the whole deck, and hides the key-press labels.
    ASSERT_TRUE(CheckGameOver(true));
    ASSERT_FALSE(PadEntries.empty());
    EXPECT_TRUE(PadEntries.back().contains(QStringLiteral("Ann Wins!"))) << PadEntries.back().toStdString();
    EXPECT_EQ(frmCrib->lblCrib->Tag, QString());
    EXPECT_EQ(MugginsState, 0);
    EXPECT_EQ(MugginsBusy, 0);
    EXPECT_EQ(TableCards[3].Shown, 5);
    EXPECT_EQ(TableCards[4].Shown, 24);
    EXPECT_EQ(frmCrib->imgPlay[3]->MousePointer(), platform::vbCustom);  // the player's card
    EXPECT_EQ(frmCrib->imgPlay[4]->MousePointer(), platform::vbArrow);   // the computer's keeps its pointer
    for (int i = 0; i < 52; ++i) EXPECT_EQ(frmCrib->imgCard[static_cast<size_t>(i)]->MousePointer(), platform::vbCustom);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(frmCrib->lblKeyPress[i]->isVisible());
}

TEST_F(GameEndTest, AskingWithoutAnnouncingOnlyDecides)
{
    // Asking without announcing sets only GameWinner and leaves the status tag and counters alone.
    // A game that has not ended (100-70) changes nothing even when announcing is asked for.
    Scores = {121, 40};
    frmCrib->lblInfo->Tag = QStringLiteral("Your Turn");
    EXPECT_TRUE(CheckGameOver(false));
    EXPECT_EQ(GameWinner, 0);
    EXPECT_EQ(frmCrib->lblInfo->Tag, QStringLiteral("Your Turn"));
    EXPECT_EQ(HumanCounters.GamesPlayed, 0);

    GameWinner = -1;
    Scores = {100, 70};
    EXPECT_FALSE(CheckGameOver(true));
    EXPECT_EQ(frmCrib->lblInfo->Tag, QStringLiteral("Your Turn"));
}

}  // namespace
