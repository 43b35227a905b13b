// Games won and the match: each decided game credited as 1, 2 or 3 games and capped by the match
// target, the look-ahead of WillGameEndMatch, the match end for either side, the match strip and
// its length, and conceding a game.
#include "board/BoardPictures.h"
#include "board/BoardTest.h"
#include "language/Language.h"
#include "platform/Settings.h"

#include <limits>

namespace {

class MatchTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        PlayerSeat = 0;
        ResetPegs();
        ClearLandings();
    }
    static void Decide(int16_t player, int16_t computer)
    {
        Scores = {player, computer};
        GameWinner = player > computer ? 0 : 1;
    }
    static void AllowDoubleSkunks(bool on) { HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(on); }
};

TEST_F(MatchTest, ADecidedGameIsCreditedOneTwoOrThreeGamesCappedByTheTarget)
{
    struct Case {
        int16_t longMatch;
        bool doubleSkunks;
        int16_t games0, games1, player, computer;
        int16_t after0, after1;
        bool matchEnds;
    };
    const Case cases[] = {
        {1, true, 0, 0, 121, 95, 1, 0, false},  {1, true, 0, 0, 121, 90, 2, 0, false},
        {1, true, 0, 0, 121, 60, 3, 0, false},  {1, false, 0, 0, 121, 60, 2, 0, false},
        {1, true, 2, 3, 100, 100, 2, 4, false},  // equal scores go to the computer
        {0, true, 3, 0, 121, 85, 5, 0, true},   {0, true, 4, 0, 121, 40, 5, 0, true},
        {0, false, 1, 1, 95, 30, 3, 1, false},  // 91 against under 61: a skunk, never three
    };
    for (const Case& c : cases) {
        HumanPlayer.Game.LongMatch = c.longMatch;
        AllowDoubleSkunks(c.doubleSkunks);
        MatchOver = 0;
        GamesWon = {c.games0, c.games1};
        PegHole1[2] = c.games0;
        PegHole2[2] = c.games1;
        Decide(c.player, c.computer);
        ClearLandings();
        HumanCounters.Trophies = 0;
        HumanPlayer.Trophies = 0;
        RecordGameWin(false);
        EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, c.matchEnds ? 1 : 0) << c.player << "-" << c.computer;
        const int winner = c.player > c.computer ? 0 : 1;
        if (!c.matchEnds) {
            EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{c.after0, c.after1})) << c.player << "-" << c.computer;
            EXPECT_EQ(GameWinner, -1);  // the next game has begun
        }
        // The winner's games peg stands on its games won, never beyond the strip's end.
        const int hole = winner == 0 ? c.after0 : c.after1;
        if (!c.matchEnds) {
            EXPECT_EQ((winner == 0 ? PegHole1 : PegHole2)[2], hole);
            EXPECT_EQ(At(winner, 2), GamesPegAt(winner, hole));
        } else {
            // It lands there first; then the next match starts with both games pegs on 0.
            const std::vector<int> landed = LandedHoles(winner, 2);
            ASSERT_FALSE(landed.empty());
            EXPECT_EQ(landed.front(), hole);
            EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
            EXPECT_EQ(PegHole1[2], 0);
            EXPECT_EQ(PegHole2[2], 0);
        }
    }
}

TEST_F(MatchTest, WillGameEndMatchCountsASkunkButNeverADoubleSkunk)
{
    struct Case {
        int16_t longMatch, games0, games1, player, computer;
        bool ends;
    };
    const Case cases[] = {
        {0, 4, 0, 121, 100, true},  {0, 3, 0, 121, 100, false}, {0, 3, 0, 121, 90, true},
        {0, 2, 0, 121, 56, false},  {0, 0, 4, 110, 110, true},  {0, 4, 0, 110, 110, false},
        {1, 8, 0, 121, 80, true},   {1, 4, 0, 121, 80, false},
    };
    for (const Case& c : cases) {
        HumanPlayer.Game.LongMatch = c.longMatch;
        GamesWon = {c.games0, c.games1};
        Scores = {c.player, c.computer};
        EXPECT_EQ(WillGameEndMatch(), c.ends) << c.games0 << "/" << c.games1 << " " << c.player << "-" << c.computer;
    }
    // Yet a double skunk from 2 games reaches 5: the match ends at the next credit.
    AllowDoubleSkunks(true);
    HumanPlayer.Game.LongMatch = 0;
    GamesWon = {2, 0};
    Decide(121, 56);
    RecordGameWin(false);
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 1);
}

TEST_F(MatchTest, TheMatchEndsWithTheTrophyMessageForEitherSide)
{
    frmCrib->show();
    HumanPlayer.Game.LongMatch = 0;
    struct Case {
        bool human;
        int32_t stored;
        QString message;
    };
    const Case cases[] = {
        {true, 0, QStringLiteral("You're a Mega Super Duper Winner!\r\n\r\nYou now have 1 Trophy.")},
        {true, 2, QStringLiteral("You're a Mega Super Duper Winner!\r\n\r\nYou now have 3 Trophies.")},
        {false, 0, QStringLiteral("Brannock is a Mega Super Duper Winner!\r\n\r\nBrannock now has 1 Trophy.")},
        {false, 4, QStringLiteral("Brannock is a Mega Super Duper Winner!\r\n\r\nBrannock now has 5 Trophies.")},
    };
    for (const Case& c : cases) {
        HumanCounters = {};
        ComputerCounters = {};
        HumanPlayer.MatchesLost = 0;
        HumanExtension.WinsAgainst = HumanExtension.LossesAgainst = QString();
        ComputerPlayer.Name = QStringLiteral("Brannock");
        ComputerPlayer.RecordNumber = 1;
        (c.human ? HumanPlayer : ComputerPlayer).Trophies = c.stored;
        MatchOver = 0;
        GamesWon = c.human ? std::array<int16_t, 2>{4, 2} : std::array<int16_t, 2>{1, 4};
        PegHole1[2] = GamesWon[0];
        PegHole2[2] = GamesWon[1];
        Decide(c.human ? 121 : 100, c.human ? 100 : 121);
        platform::ClearAskedDialogs();
        ClearLandings();
        RecordGameWin(false);
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        EXPECT_EQ(platform::AskedDialogs()[0].text, c.message);
        EXPECT_EQ(platform::AskedDialogs()[0].style, platform::vbOKOnly);
        // The winner's games peg flew to hole 5 before the new match began with a new opponent.
        ASSERT_FALSE(Landings().empty());
        EXPECT_EQ(Landings().front(), (Landing{c.human ? 0 : 1, 2, 5}));
        EXPECT_NE(ComputerPlayer.RecordNumber, 1);
        // The new match saved the records, folding the counters into them.
        EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, c.human ? c.stored + 1 : 0);
        EXPECT_EQ(HumanPlayer.MatchesLost + HumanCounters.MatchesLost, c.human ? 0 : 1);
        const QString tally = (c.human ? HumanExtension.WinsAgainst : HumanExtension.LossesAgainst);
        EXPECT_EQ(tally.size(), 500);
        EXPECT_EQ(tally.trimmed(), QStringLiteral("Brannock=1"));
        (c.human ? HumanPlayer : ComputerPlayer).Trophies = 0;
    }
}

// A player file may hold any trophy count: one at the top of the range stays there when its side
// wins another match, the message announces the count that is kept, and the match ends as usual,
// in either language. Before, the message announced one past the top.
TEST_F(MatchTest, ATrophyCountAtTheTopOfTheRangeStaysThereWhenEitherSideWins)
{
    frmCrib->show();
    HumanPlayer.Game.LongMatch = 0;
    const struct {
        int language;
        bool human;
    } cases[] = {{0, true}, {0, false}, {1, true}, {1, false}};
    for (const auto& c : cases) {
        const bool human = c.human;
        SCOPED_TRACE(testing::Message() << (human ? "the player wins" : "the computer wins") << ", language " << c.language);
        HumanPlayer.Language = Tagged::int16(c.language);
        HumanCounters = {};
        ComputerCounters = {};
        ComputerPlayer.Name = QStringLiteral("Brannock");
        ComputerPlayer.RecordNumber = 1;
        PlayerRecord& winner = human ? HumanPlayer : ComputerPlayer;
        winner.Trophies = std::numeric_limits<int32_t>::max();
        MatchOver = 0;
        GamesWon = human ? std::array<int16_t, 2>{4, 0} : std::array<int16_t, 2>{0, 4};
        PegHole1[2] = GamesWon[0];
        PegHole2[2] = GamesWon[1];
        Decide(human ? 121 : 100, human ? 100 : 121);
        platform::ClearAskedDialogs();
        RecordGameWin(false);
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        const QString announced = c.language == 0 ? QStringLiteral(" 2147483647 Trophies.") : QStringLiteral(" 2147483647 Troph\u00e9es.");
        EXPECT_TRUE(platform::AskedDialogs()[0].text.endsWith(announced)) << platform::AskedDialogs()[0].text.toStdString();
        EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));  // the next match has begun
        if (human) {
            EXPECT_EQ(HumanPlayer.Trophies, std::numeric_limits<int32_t>::max());
        }
        winner.Trophies = 0;
    }
}

TEST_F(MatchTest, AHiddenWindowEndsTheMatchWithoutAMessage)
{
    frmCrib->hide();
    HumanPlayer.Game.LongMatch = 0;
    GamesWon = {4, 0};
    Decide(121, 100);
    RecordGameWin(false);
    EXPECT_TRUE(platform::AskedDialogs().empty());
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 1);
    // While the match end runs a second credit does nothing.
    MatchOver = -1;
    GamesWon = {0, 0};
    Decide(121, 100);
    RecordGameWin(false);
    EXPECT_EQ(GamesWon[0], 0);
}

TEST_F(MatchTest, TheStripFollowsTheMatchLengthAndTheHeaderIsLaidOutAroundIt)
{
    BoardScaleX = BoardScaleY = 1;
    frmCrib->lblColor[0]->SetCaption(QStringLiteral("Ann"));
    frmCrib->lblColor[1]->SetCaption(QStringLiteral("Brannock"));
    frmCrib->pctTot->SetWidth(4935);
    frmCrib->pctTotal->SetWidth(660);
    for (const int length : {0, 1}) {
        SetMatchLength(length);
        EXPECT_EQ(HumanPlayer.Game.LongMatch, length);
        EXPECT_EQ(frmCrib->imgTot->Width(), length == 0 ? 990 : 1620);
        EXPECT_EQ(frmCrib->imgTot->Height(), 510);
        EXPECT_EQ(frmCrib->pctTot->Height(), 530 + frmCrib->lblReDeal->Height());
        // The names size themselves to their captions; they sit centred on the strip's two rows.
        const double nameHeight = frmCrib->lblColor[0]->Height();
        EXPECT_EQ(frmCrib->lblColor[0]->Top(), 510 / 4.0 - nameHeight / 2);
        EXPECT_EQ(frmCrib->lblColor[1]->Top(), 510 * 3 / 4.0 - nameHeight / 2);
        EXPECT_EQ(frmCrib->lblColor[1]->Left(), frmCrib->imgTot->Left() + frmCrib->imgTot->Width() + 20);
        EXPECT_EQ(frmCrib->pctStars[1]->Left(), frmCrib->lblColor[1]->Left() + frmCrib->lblColor[1]->Width() + 80);
        EXPECT_EQ(frmCrib->imgTot->PictureKey(), MatchStripPicture(length == 1, frmCrib->imgTot->size()).cacheKey());
        // The longer name is seat 1's: the running count box is centred right of its stars.
        const double edge = frmCrib->pctStars[1]->Left() + frmCrib->pctStars[1]->Width();
        EXPECT_EQ(frmCrib->pctTotal->Left(), std::min((edge + 4935) / 2 - 330, 4935.0 - 660));
    }
    // Any other length keeps the strip; it counts as ten games.
    SetMatchLength(2);
    EXPECT_EQ(frmCrib->imgTot->Width(), 1620);
    EXPECT_EQ(MatchTarget(), 10);
}

// Shortening a match to five games while a side already has five or more would leave a match
// that had already passed its target: it is played to ten, and the new length starts with the
// next match.
TEST_F(MatchTest, ShorteningAMatchThatHasPassedFiveGamesWaitsForTheNextMatch)
{
    BoardScaleX = BoardScaleY = 1;
    SetMatchLength(1);
    GamesWon = {6, 2};
    PegHole1[2] = 6;
    PegHole2[2] = 2;
    SetMatchLength(0);
    EXPECT_EQ(HumanPlayer.Game.LongMatch, 0);  // the player's choice is kept
    EXPECT_EQ(MatchTarget(), 10);
    EXPECT_EQ(frmCrib->imgTot->Width(), 1620);  // the strip still shows the sixth games hole
    Decide(121, 100);
    RecordGameWin(false);
    EXPECT_EQ(GamesWon[0], 7);
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 0);
    EXPECT_FALSE(WillGameEndMatch());  // an eighth game of ten would not end the match

    // A new match: five games from now on.
    GamesWon = {0, 0};
    ResetPegs();
    EXPECT_EQ(MatchTarget(), 5);
    EXPECT_EQ(frmCrib->imgTot->Width(), 990);

    // With no side at five the shorter match applies at once.
    SetMatchLength(1);
    GamesWon = {4, 3};
    SetMatchLength(0);
    EXPECT_EQ(MatchTarget(), 5);
}

TEST_F(MatchTest, ConcedingPegsBothSidesUpAndKeepsTheLead)
{
    HumanPlayer.Game.LongMatch = 1;
    struct Case {
        bool doubleSkunks;
        int16_t player, computer;
        int16_t endPlayer, endComputer;
        int games;
    };
    const Case cases[] = {{true, 70, 80, 111, 121, 1}, {false, 20, 60, 55, 95, 2}, {true, 20, 60, 81, 121, 2}};
    for (const Case& c : cases) {
        AllowDoubleSkunks(c.doubleSkunks);
        ResetPegs();
        GamesWon = {0, 0};
        GameWinner = -1;
        MatchOver = 0;
        HumanCounters = {};
        SetScores(0, c.player, c.player - 4);
        SetScores(1, c.computer, c.computer - 6);
        ConcedeGame(false);
        EXPECT_EQ(Scores, (std::array<int16_t, 2>{c.endPlayer, c.endComputer})) << c.player << "-" << c.computer;
        EXPECT_EQ(HumanCounters.GamesPlayed, c.games);
        EXPECT_EQ(InputBusy, 0);
    }
}

TEST_F(MatchTest, ConcedingDoesNothingWhenThePlayerIsNotBehindOrBusy)
{
    SetScores(0, 50, 40);
    SetScores(1, 50, 44);
    InputBusy = 0;
    ConcedeGame(false);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{50, 50}));

    Scores = {40, 50};
    InputBusy = kTrue;
    ConcedeGame(false);
    ConcedeGame(true);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{40, 50}));
    EXPECT_EQ(InputBusy, kTrue);
}

// Scoring is refused while no card has ever been dealt; conceding then must not loop forever.
TEST_F(MatchTest, ConcedingEndsWhenScoringIsRefused)
{
    Scores = {40, 50};
    TableCards[1].ImageIndex = 0;
    ConcedeGame(false);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{40, 50}));
    EXPECT_EQ(InputBusy, 0);
}

// The start-up match length is read tolerantly: anything not a number is five games, any number
// but 0 ten games.
class StartupMatchLengthTest : public WindowTest {};

TEST_F(StartupMatchLengthTest, TheStoredWinsValueIsReadTolerantly)
{
    const std::pair<QString, int16_t> cases[] = {
        {QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}, {QStringLiteral("2"), 1}, {QStringLiteral("-7"), 1},
        {QStringLiteral("ten"), 0}, {QString(), 0},
    };
    for (const auto& [stored, length] : cases) {
        platform::SaveSetting(QStringLiteral("User"), QStringLiteral("Wins"), stored);
        HumanPlayer.Game.LongMatch = 5;
        LoadMainWindow();
        EXPECT_EQ(HumanPlayer.Game.LongMatch, length) << stored.toStdString();
        UnloadMainWindow();
    }
}

}  // namespace
