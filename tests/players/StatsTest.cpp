// Folding a side's game counters into its career statistics.
#include "players/Players.h"

#include <gtest/gtest.h>

namespace {

// Each case folds its counters into a copy of its record and checks one running average, where the
// old average weighs by its old count and the new sum by the new games.
TEST(AccumulateGameStats, RunningAveragesMoveByTheWeightOfTheNewGames)
{
    struct Case {
        const char* what;
        PlayerRecord before;
        GameCounters counters;
        // Pointer to member: picks which average field of the folded record the case checks.
        float PlayerRecord::*average;
        float expected;
    };
    PlayerRecord fresh;
    PlayerRecord tenWins;
    tenWins.AvgMarginOfVictory = 10;
    // Margin averages weigh by CurrentWins rather than Wins: (10 × 4 + 30) / 5 = 14 in the second
    // case.
    tenWins.CurrentWins = Tagged::int16(4);
    PlayerRecord tenHands;
    tenHands.HandAvg = 8;
    tenHands.HandsCounted = 10;
    // Four hands but two cribs: the crib case gives (5 × 2 + 18) / 4 = 7, weighing by cribs alone.
    PlayerRecord cribs;
    cribs.CribAvg = 5;
    cribs.HandsCounted = 4;
    cribs.CribsCounted = 2;
    const Case cases[] = {
        {"first two wins by 10 and 20", fresh, {.Wins = 2, .VictoryMarginSum = 30}, &PlayerRecord::AvgMarginOfVictory, 15},
        {"one more win by 30 after four", tenWins, {.Wins = 1, .VictoryMarginSum = 30}, &PlayerRecord::AvgMarginOfVictory, 14},
        {"no new win", tenWins, {.Losses = 1, .DefeatMarginSum = 7}, &PlayerRecord::AvgMarginOfVictory, 10},
        {"a skunk is not a margin", fresh, {.Wins = 2, .Skunks = 1, .VictoryMarginSum = 60}, &PlayerRecord::AvgMarginOfVictory, 30},
        {"losses alike", fresh, {.Losses = 2, .DefeatMarginSum = 28}, &PlayerRecord::AvgMarginOfDefeat, 14},
        {"five hands of 60 after ten of 8", tenHands, {.HandsCounted = 5, .HandPoints = 60}, &PlayerRecord::HandAvg, 9.333333f},
        {"cribs weigh by cribs", cribs, {.HandsCounted = 2, .CribsCounted = 2, .CribPoints = 18}, &PlayerRecord::CribAvg, 7},
    };
    for (const Case& c : cases) {
        // Copies keep the shared before-records unchanged from one case to the next.
        PlayerRecord player = c.before;
        GameCounters counters = c.counters;
        AccumulateGameStats(player, counters);
        EXPECT_EQ(player.*c.average, c.expected) << c.what;
        // The fold leaves the counters zeroed, so the same counters are never added twice.
        EXPECT_EQ(counters, GameCounters{}) << c.what;
    }
}

TEST(AccumulateGameStats, TotalsAddUpAndTheCurrentCountsBecomeIntegers)
{
    PlayerRecord player;
    player.Wins = 3;
    player.GamesPlayed = 5;
    player.Trophies = 1;
    player.Skunks = 1;
    player.BestHand = 12;
    player.HandsCounted = 1;
    // Fields set to 0 or left out must still leave the totals as plain sums, e.g. GamesPlayed 5 +
    // 2 = 7.
    GameCounters counters{.GamesPlayed = 2, .Trophies = 1, .Wins = 3, .MatchesLost = 1, .Losses = 1, .Skunks = 2,
                          .Skunked = 1, .HandsCounted = 4, .HandPoints = 40, .CribsCounted = 2, .CribPoints = 9,
                          .BestHand = 16, .BestCrib = 9, .PeggingPoints = 10, .PeggingPointsLost = 6,
                          .HandPeggingPoints = 5, .StarIndex = 4};
    AccumulateGameStats(player, counters);
    EXPECT_EQ(player.GamesPlayed, 7);
    EXPECT_EQ(player.Wins, 6);
    EXPECT_EQ(player.Losses, 1);
    EXPECT_EQ(player.Trophies, 2);
    EXPECT_EQ(player.MatchesLost, 1);
    EXPECT_EQ(player.Skunks, 3.0f);
    EXPECT_EQ(player.Skunked, 1.0f);
    EXPECT_EQ(player.HandsCounted, 5);
    EXPECT_EQ(player.CribsCounted, 2);
    EXPECT_EQ(player.BestHand, 16);
    EXPECT_EQ(player.BestCrib, 9);
    EXPECT_EQ(player.CurrentWins, Tagged::int16(3));  // an Empty count reads as 0
    EXPECT_EQ(player.CurrentLosses, Tagged::int16(1));
    EXPECT_EQ(player.AvgPointsPegging, Tagged::single(2.0f));  // 2.5 a hand over 4 of 5 hands
    // Likewise 6 lost over 4 hands, weighted 4 of 5 hands, is 1.2.
    EXPECT_EQ(player.AvgPointsLostPegging, Tagged::single(1.2f));
    EXPECT_EQ(counters, GameCounters{});

    // One more win passes the int16 range: the count comes back as int32 32768 rather than
    // wrapping.
    player.CurrentWins = Tagged::int16(32767);
    counters.Wins = 1;
    AccumulateGameStats(player, counters);
    EXPECT_EQ(player.CurrentWins, Tagged::int32(32768));
}

TEST(AccumulateGameStats, WithoutHandsCountedTheCribsAndBestsStayPut)
{
    PlayerRecord player;
    player.CribAvg = 4;
    // With no HandsCounted in the counters, the hand-based averages and bests are left as they
    // were.
    GameCounters counters{.CribsCounted = 2, .CribPoints = 20, .BestHand = 20, .BestCrib = 12, .PeggingPoints = 9};
    AccumulateGameStats(player, counters);
    EXPECT_EQ(player.CribAvg, 4.0f);
    EXPECT_EQ(player.BestHand, 0);
    EXPECT_EQ(player.BestCrib, 0);
    EXPECT_TRUE(player.AvgPointsPegging.isEmpty());
    EXPECT_EQ(player.CribsCounted, 2);  // the total still adds up
}

TEST(AccumulateGameStats, AnOverflowingTotalIsSkippedAndTheFoldGoesOn)
{
    PlayerRecord player;
    // Adding one to the int maximum would overflow, so GamesPlayed keeps its value.
    player.GamesPlayed = 2147483647;
    player.Wins = 10;
    GameCounters counters{.GamesPlayed = 1, .Wins = 1, .VictoryMarginSum = 5};
    AccumulateGameStats(player, counters);
    EXPECT_EQ(player.GamesPlayed, 2147483647);
    EXPECT_EQ(player.Wins, 11);
    // CurrentWins is Empty, so the margin is weighed as the first win: 5 / 1 = 5, despite Wins of
    // 10.
    EXPECT_EQ(player.AvgMarginOfVictory, 5.0f);
}

}  // namespace
