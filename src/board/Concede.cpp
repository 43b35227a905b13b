// Conceding: the File menu's reset starts a new match; conceding the game pegs both sides up
// five points a pass, so the computer reaches 121 with the lead it had when the player gave up.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"

#include <algorithm>

void ConcedeGame(bool newMatch)
{
    if (InputBusy) return;
    if (newMatch) {
        StartGame(true);
        return;
    }
    const auto human = static_cast<size_t>(PlayerSeat);
    const auto computer = 1 - human;
    const int lead = Scores[computer] - Scores[human];
    if (lead <= 0) return;
    InputBusy = kTrue;
    const int limit = WinningScore - lead;  // the player's final score
    int step = 5;
    while (Scores[computer] > 0 && Scores[computer] < WinningScore && GameWinner < 0) {
        const auto before = Scores;
        if (Scores[human] + step > limit) step = std::max(0, limit - Scores[human]);
        AddPoints(step, static_cast<int>(human));
        AddPoints(5, static_cast<int>(computer));
        // Scoring can be refused (no cards dealt yet): a pass that pegged nothing ends the loop.
        if (Scores == before) break;
    }
    InputBusy = kFalse;
}
