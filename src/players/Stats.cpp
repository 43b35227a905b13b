// Folding a side's game counters into its career statistics.
#include "players/Players.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Moves the average A toward S, the average of N new items, when the weight after the fold is
// Total: A - (A - S) x (N / Total), kept in single precision.
float MoveAverage(double average, double newAverage, double newItems, double total)
{
    if (total == 0) return static_cast<float>(average);  // a damaged weight: the average stays
    const double s = static_cast<float>(newAverage);
    return static_cast<float>(average - (average - s) * (newItems / total));
}

// Adds to a 32-bit total; a sum that would overflow leaves the total as it was.
void AddTo(int32_t& total, int64_t amount)
{
    const int64_t sum = static_cast<int64_t>(total) + amount;
    if (sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max())
        total = static_cast<int32_t>(sum);
}

// Adds to a count held in a tagged value: a 16-bit integer, a 32-bit one past 32767.
void AddTo(Tagged& count, int64_t amount)
{
    // A count read from a file may hold any double: it is taken in the range of an integer.
    const int64_t sum = static_cast<int64_t>(platform::SaturateToInt(count.toDouble())) + amount;
    if (sum >= -32768 && sum <= 32767) count = Tagged::int16(static_cast<int>(sum));
    else if (sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max())
        count = Tagged::int32(static_cast<long>(sum));
}

}  // namespace

void AccumulateGameStats(PlayerRecord& player, GameCounters& counters)
{
    if (player.CurrentWins.isEmpty()) player.CurrentWins = Tagged::int16(0);
    if (player.CurrentLosses.isEmpty()) player.CurrentLosses = Tagged::int16(0);

    const int newWins = counters.Wins - counters.Skunks;
    if (newWins > 0) {
        const double total = player.CurrentWins.toDouble() + newWins;
        player.AvgMarginOfVictory = MoveAverage(player.AvgMarginOfVictory,
                                                static_cast<double>(counters.VictoryMarginSum) / counters.Wins, newWins,
                                                total);
    }
    const int newLosses = counters.Losses - counters.Skunked;
    if (newLosses > 0) {
        const double total = player.CurrentLosses.toDouble() + newLosses;
        player.AvgMarginOfDefeat = MoveAverage(player.AvgMarginOfDefeat,
                                               static_cast<double>(counters.DefeatMarginSum) / counters.Losses,
                                               newLosses, total);
    }

    const int64_t hands = static_cast<int64_t>(counters.HandsCounted) + player.HandsCounted;
    if (hands > 0) {
        const double newHands = counters.HandsCounted;
        const double newCribs = counters.CribsCounted;
        if (newHands > 0)
            player.HandAvg = MoveAverage(player.HandAvg, counters.HandPoints / newHands, newHands, double(hands));
        const int64_t cribs = static_cast<int64_t>(counters.CribsCounted) + player.CribsCounted;
        if (newCribs > 0)
            player.CribAvg = MoveAverage(player.CribAvg, counters.CribPoints / newCribs, newCribs, double(cribs));
        if (counters.BestHand > player.BestHand) player.BestHand = counters.BestHand;
        if (counters.BestCrib > player.BestCrib) player.BestCrib = counters.BestCrib;

        if (newHands > 0) {
            // The points per hand are a single-precision division.
            const float handsNow = counters.HandsCounted;
            auto fold = [&](Tagged& average, float points) {
                average = Tagged::single(MoveAverage(average.toDouble(), points / handsNow, newHands, double(hands)));
            };
            fold(player.AvgPointsPegging, counters.PeggingPoints);
            fold(player.AvgPointsLostPegging, counters.PeggingPointsLost);
        }
    }

    AddTo(player.GamesPlayed, counters.GamesPlayed);
    AddTo(player.Wins, counters.Wins);
    AddTo(player.CurrentWins, counters.Wins);
    AddTo(player.Losses, counters.Losses);
    AddTo(player.CurrentLosses, counters.Losses);
    player.Skunks += static_cast<float>(counters.Skunks);
    player.Skunked += static_cast<float>(counters.Skunked);
    AddTo(player.HandsCounted, counters.HandsCounted);
    AddTo(player.CribsCounted, counters.CribsCounted);
    AddTo(player.MatchesLost, counters.MatchesLost);
    AddTo(player.Trophies, counters.Trophies);

    counters = GameCounters{};
}
