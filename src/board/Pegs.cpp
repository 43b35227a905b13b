// The six peg pictures and their flights: two scoring pegs per seat on the board, one games peg
// per seat on the match strip. MovePegs works out each flying peg's step per tick; the peg
// timer's tick (PegTimerTick) moves the pegs by those steps and lands each exactly on its hole.
#include "board/Board.h"
#include "board/BoardArea.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QPointer>

namespace {

// The screen point (twips of the peg's container) on which peg Element of Seat is centred when
// it stands on Target; false for a target outside its table.
bool TargetPoint(int seat, int element, int target, PegPoint& point)
{
    if (element < 2) {
        if (target < -1 || target > 121) return false;
        point = BoardHoles[static_cast<size_t>(seat)][target];
    } else {
        if (target < 0 || target > 10) return false;
        point = WinPegHoles[static_cast<size_t>(seat)][target];
    }
    return true;
}

}  // namespace

bool LandPeg(int seat, int element)
{
    PegPoint at;
    if (!frmCrib || !TargetPoint(seat, element, (seat == 0 ? PegHole1 : PegHole2)[static_cast<size_t>(element)], at)) return false;
    platform::PictureBox* peg = (seat == 0 ? frmCrib->pctPlayer1 : frmCrib->pctPlayer2)[static_cast<size_t>(element)];
    peg->Move(at.X * BoardScaleX - peg->Width() / 2, at.Y * BoardScaleY - peg->Height() / 2);
    return true;
}

void MovePegs(bool wait)
{
    if (!frmCrib) return;
    QPointer<FrmCrib> window(frmCrib);
    // A flight nobody can see is not flown: while the window is hidden every peg on its way lands
    // at once.
    if (!window->isVisible()) {
        for (int seat = 0; seat < 2; ++seat) {
            auto& ticks = seat == 0 ? PegTicks1 : PegTicks2;
            for (int i = 0; i < 3; ++i) {
                if (ticks[static_cast<size_t>(i)] < 0) continue;
                LandPeg(seat, i);
                ticks[static_cast<size_t>(i)] = -1;
            }
        }
        return;
    }
    if (HumanExtension.NoAnimation == 1) {
        window->tmePeg->setEnabled(true);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<size_t>(i);
        for (int seat = 0; seat < 2; ++seat) {
            platform::PictureBox* peg = (seat == 0 ? window->pctPlayer1 : window->pctPlayer2)[index];
            PegPoint& pos = (seat == 0 ? PegPos1 : PegPos2)[index];
            pos = {static_cast<float>(peg->Left()), static_cast<float>(peg->Top())};
        }
        for (int seat = 0; seat < 2; ++seat) {
            const int ticks = (seat == 0 ? PegTicks1 : PegTicks2)[index];
            if (ticks < 1) continue;
            PegPoint target;
            if (!TargetPoint(seat, i, (seat == 0 ? PegHole1 : PegHole2)[index], target)) continue;
            platform::PictureBox* peg = (seat == 0 ? window->pctPlayer1 : window->pctPlayer2)[index];
            const PegPoint& pos = (seat == 0 ? PegPos1 : PegPos2)[index];
            // A scoring peg lands with a last step of its own; the games peg covers the whole way
            // in its moving ticks and is set in place on the landing tick.
            const double n = i < 2 ? ticks + 1 : ticks;
            PegPoint& step = (seat == 0 ? PegStep1 : PegStep2)[index];
            step.X = static_cast<float>((target.X * BoardScaleX - peg->Width() / 2 - pos.X) / n);
            step.Y = static_cast<float>((target.Y * BoardScaleY - peg->Height() / 2 - pos.Y) / n);
        }
    }
    window->tmePeg->setEnabled(true);
    window->update();
    if (!wait) return;
    while (window && window->tmePeg->isEnabled()) platform::ProcessEvents();
}

void ResetPegs()
{
    PegHole1[0] = -1;
    PegHole2[0] = -1;
    PegHole1[1] = 0;
    PegHole2[1] = 0;
    for (size_t i = 0; i < 3; ++i) {
        PegTicks1[i] = static_cast<int16_t>(15 + static_cast<int>(40 * platform::Rnd()));
        PegTicks2[i] = static_cast<int16_t>(15 + static_cast<int>(40 * platform::Rnd()));
    }
    MovePegs(true);
    for (int seat = 0; seat < 2; ++seat) {
        Scores[seat] = 0;
        RawScores[seat] = 0;
        BackPegHoles[seat] = -1;
        MovingPeg[seat] = 0;
    }
    if (GamesWon[0] == 0 && GamesWon[1] == 0) EndMatchLengthDeferral();
}

void ScatterPegs()
{
    platform::Randomize();
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    const double width = BoardInnerWidth(f);
    const double height = BoardInnerHeight(f);
    for (size_t i = 0; i < 3; ++i) {
        for (platform::PictureBox* peg : {f.pctPlayer1[i], f.pctPlayer2[i]}) {
            const auto x = static_cast<float>(width * platform::Rnd() + 1);
            const auto y = static_cast<float>(height * platform::Rnd() + 1);
            switch (1 + static_cast<int>(6 * platform::Rnd())) {
            case 1: peg->Move(x, -200); break;
            case 2: peg->Move(-200, y); break;
            case 3:
            case 4: peg->Move(x, height + 100); break;
            default: peg->Move(width + 100, y); break;
            }
        }
    }
}
