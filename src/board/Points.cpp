// Adding and taking away points. A seat's two scoring pegs leap-frog: the back peg walks hole by
// hole past the front peg to the new score, and the pegs swap roles.
#include "board/Board.h"
#include "board/Clamp16.h"
#include "common/GameState.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"

#include <algorithm>

namespace {

void RefreshMainWindow()
{
    if (frmCrib) frmCrib->repaint();
}

}  // namespace

bool AddPoints(int points, int seat)
{
    if (points == 0 || GameWinner >= 0 || TableCards[1].ImageIndex == 0) return false;
    if (points < 0) return SubtractPoints(-points, seat);
    const auto s = static_cast<size_t>(seat == 0 ? 0 : 1);
    auto& holes = s == 0 ? PegHole1 : PegHole2;
    auto& ticks = s == 0 ? PegTicks1 : PegTicks2;

    const int startHole = BackPegHoles[s];
    BackPegHoles[s] = Scores[s];
    Scores[s] = Clamp16(Scores[s] + points);
    RawScores[s] = Scores[s];
    if (Scores[s] > WinningScore) Scores[s] = WinningScore;
    ShowSeatScores();

    // The flight and the game's result (its line, its credit, its sounds) are one step: a click
    // or a key while the pegs fly or the cheer plays waits until they are through, whoever
    // called.
    const int16_t inputBusyBefore = InputBusy;
    InputBusy = kTrue;
    const auto moving = static_cast<size_t>(MovingPeg[s]);
    const int lastHole = Scores[s] - 1;
    for (int hole = startHole; hole <= lastHole; ++hole) {
        ticks[moving] = 2;
        holes[moving] = static_cast<int16_t>(hole + 1);
        MovePegs(true);
    }
    RefreshMainWindow();
    MovingPeg[s] = static_cast<int16_t>(1 - MovingPeg[s]);
    const bool over = CheckGameOver(MugginsState == 0);
    InputBusy = inputBusyBefore;
    return over;
}

bool SubtractPoints(int points, int seat)
{
    const auto s = static_cast<size_t>(seat == 0 ? 0 : 1);
    auto& holes = s == 0 ? PegHole1 : PegHole2;
    auto& ticks = s == 0 ? PegTicks1 : PegTicks2;

    const int back = BackPegHoles[s];
    const int raw = RawScores[s];
    if (points > raw) points = raw;  // a score never goes below 0
    if (back >= raw - points) BackPegHoles[s] = Clamp16(raw - points - 1);
    Scores[s] = Clamp16(raw - points);
    GameWinner = -1;
    MatchOver = 0;
    if (Scores[s] > WinningScore) Scores[s] = WinningScore;
    RawScores[s] = Scores[s];
    ShowSeatScores();

    // The front peg steps back from the hole it stands on, pushing the back peg ahead of it
    // where they meet.
    const auto front = static_cast<size_t>(1 - MovingPeg[s]);
    const auto backPeg = static_cast<size_t>(MovingPeg[s]);
    const int top = std::min<int>(raw, WinningScore);
    const int bottom = Scores[s] + 1;
    for (int hole = top; hole >= bottom; --hole) {
        ticks[front] = 2;
        holes[front] = static_cast<int16_t>(hole - 1);
        if (holes[backPeg] == holes[front]) {
            holes[backPeg] = static_cast<int16_t>(holes[backPeg] - 1);
            ticks[backPeg] = 2;
        }
        MovePegs(true);
    }
    RefreshMainWindow();
    return Scores[s] >= WinningScore;
}
