// The trophy standing until the statistics lists are built: the list holds only the two records in
// use (the player's and the opponent's trophy totals), not every player file.
#include "common/GameState.h"
#include "players/Players.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <functional>
#include <vector>

int TrophyStandingIndex(int trophies, bool force)
{
    if (!force) {
        if (HumanExtension.DifficultyLevel == 2) return 0;
        if (HumanExtension.DifficultyLevel == 1) return 8;
    }
    std::vector<long> counts = {static_cast<long>(HumanPlayer.Trophies) + HumanCounters.Trophies,
                                static_cast<long>(ComputerPlayer.Trophies) + ComputerCounters.Trophies};
    std::sort(counts.begin(), counts.end(), std::greater<>());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    const auto found = std::find(counts.begin(), counts.end(), static_cast<long>(trophies));
    const double position = found == counts.end() ? 10 : static_cast<double>(found - counts.begin() + 1);
    return static_cast<int>(platform::RoundHalfEven((position - 1) / static_cast<double>(counts.size()) * 10));
}
