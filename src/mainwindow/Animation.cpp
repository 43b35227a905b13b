// The animation timers of the main window: the dealing hand and the peg flights.
#include "mainwindow/Animation.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "platform/Numbers.h"
#include "platform/Sound.h"

#include <QPointer>

namespace {

// Draws the hand at (x, y), pixels of the card strip: the strip comes back where the hand was
// and the hand shows at its new place, above the deck. While the main window is minimised the
// hand only moves within the window; nothing is drawn on the desktop.
void MoveHandSprite(int32_t x, int32_t y)
{
    platform::Image* hand = frmCrib->imgHandSprite;
    hand->Move(platform::PixelsToTwips(x), platform::PixelsToTwips(y));
    hand->show();
    hand->raise();
    HandSpriteSaved = kTrue;
    HandSpriteSavedX = x;
    HandSpriteSavedY = y;
}

}  // namespace

void HandTimerTick()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (!f.isVisible()) {
        f.tmeHand->setEnabled(false);
        return;
    }
    float& dy = HandSpriteVelocity[0];
    const float dx = HandSpriteVelocity[1];
    const auto spriteY = static_cast<int32_t>(platform::RoundHalfEven(static_cast<float>(HandSpriteY) + dy));
    const auto spriteX = static_cast<int32_t>(platform::RoundHalfEven(static_cast<float>(HandSpriteX) + dx));
    const int32_t drawY = spriteY < 0 ? 0 : spriteY;
    MoveHandSprite(spriteX, drawY);
    HandSpriteX = spriteX;
    HandSpriteY = drawY;

    dy = dy + 2;
    if (dy > 4) dy = 4;
    if (dy > 0 && HandSpriteMode == 0)
        f.tmeHand->setEnabled(false);  // the hand is at its highest point
    else if (HandSpriteY > f.pctCards->height() + 1 && HandSpriteMode == 1)
        f.tmeHand->setEnabled(false);  // the hand has left the strip
}

void RestoreHandSpriteBackground()
{
    if (frmCrib) frmCrib->imgHandSprite->hide();
}

void PegTimerTick()
{
    if (!frmCrib) return;
    QPointer<FrmCrib> window(frmCrib);
    int idle = 0;
    for (int seat = 0; seat < 2; ++seat) {
        auto& ticks = seat == 0 ? PegTicks1 : PegTicks2;
        auto& holes = seat == 0 ? PegHole1 : PegHole2;
        auto& pos = seat == 0 ? PegPos1 : PegPos2;
        const auto& step = seat == 0 ? PegStep1 : PegStep2;
        const auto& pegs = seat == 0 ? window->pctPlayer1 : window->pctPlayer2;
        for (size_t i = 0; i < 3; ++i) {
            platform::PictureBox* peg = pegs[i];
            if (ticks[i] > 0) {
                pos[i].X = pos[i].X + step[i].X;
                pos[i].Y = pos[i].Y + step[i].Y;
                peg->Move(pos[i].X, pos[i].Y);
                peg->update();
                --ticks[i];
            } else if (ticks[i] == 0) {
                // The peg lands centred on its target; a target outside its table is skipped.
                // The peg is idle before the click is asked for: the sound processes pending
                // events, and a tick run meanwhile must not land it twice.
                const int hole = holes[i];
                --ticks[i];
                ++idle;
                if (LandPeg(seat, static_cast<int>(i)) && i < 2 && hole % 5 == 1) {
                    // Seat 0's click leaves a sound that is playing alone; seat 1's cuts it off.
                    const long flags = seat == 0 ? platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_NOSTOP
                                                 : platform::SND_ASYNC | platform::SND_NODEFAULT;
                    PlaySoundEvent(1, QStringLiteral("Fives"), flags);
                    if (!window) return;
                }
            } else {
                ++idle;
            }
        }
    }
    if (idle == 6) window->tmePeg->setEnabled(false);
}
