/*
 * Shared steps of a hand. Status labels keep the English key in Tag and show its translation.
 * Table pictures switch between face and back only when the pixmap differs, and the card's Shown
 * records the result. The animated hand is driven by setting the HandSprite globals and running
 * tmeHand until its tick disables it: Reach comes first, then Leave, then EnableCardStrip gives
 * the strip back.
 */
#include "game/HandFlow.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Animation.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <QPointer>
#include <cmath>

void SetStatus(platform::Label* label, const QString& key)
{
    if (!label) return;
    label->Tag = key;
    label->SetCaption(Translate(key));
}

void SetPrompt(const QString& key)
{
    if (frmCrib) SetStatus(frmCrib->lblInfo, key);
}

void ClearPrompt()
{
    if (!frmCrib) return;
    frmCrib->lblInfo->Tag.clear();
    frmCrib->lblInfo->SetCaption({});
}

void SetCribLabel(const QString& key)
{
    if (frmCrib) SetStatus(frmCrib->lblCrib, key);
}

void ShowTableFace(int slot)
{
    CardInfo& card = TableCards[slot];
    // A slot with no card leaves both the picture and Shown as they were.
    if (card.ImageIndex < 1 || card.ImageIndex > 52) return;  // no card: nothing to show
    if (frmCrib) {
        platform::Image* picture = frmCrib->imgPlay[slot];
        const QPixmap face = CardFacePicture(card.ImageIndex, LargeCards == kTrue);
        // Comparing cache keys skips a repaint when that face is already shown.
        if (picture && !face.isNull() && picture->PictureKey() != face.cacheKey()) {
            picture->SetPicture(face);
            picture->repaint();
        }
    }
    card.Shown = card.ImageIndex;
}

void ShowTableBack(int slot)
{
    if (frmCrib) {
        platform::Image* picture = frmCrib->imgPlay[slot];
        const QPixmap back = CardBackPicture(LargeCards == kTrue);
        if (picture && !back.isNull() && picture->PictureKey() != back.cacheKey()) {
            picture->SetPicture(back);
            picture->repaint();
        }
    }
    // Shown is reset even when there is no window.
    TableCards[slot].Shown = 0;
}

int32_t Nearest(double value)
{
    // Nearest(2.5) is 2 and Nearest(3.5) is 4.
    return static_cast<int32_t>(platform::RoundHalfEven(value));
}

void RunHandTimer()
{
    if (!frmCrib) return;
    // The QPointer becomes null if the window is destroyed while events are processed, which ends
    // the loop.
    QPointer<FrmCrib> window(frmCrib);
    window->tmeHand->setEnabled(true);
    // The tick stops the timer at once while the window is hidden, so nothing waits for a hand
    // that nobody sees.
    while (window && window->tmeHand->isEnabled()) platform::ProcessEvents();
}

float HandSpriteRise(int spread)
{
    // For example, spread 4 with r = 0.5 gives -13 - 2 = -15.
    return static_cast<float>(-13 - std::floor(spread * platform::Rnd()));
}

int32_t DeckPictureLeftPixels(int k)
{
    if (!frmCrib || !frmCrib->imgCard[static_cast<size_t>(k)]) return 0;
    return platform::TwipsToPixels(frmCrib->imgCard[static_cast<size_t>(k)]->Left());
}

void HandSpriteReach(float dy, int32_t x)
{
    if (!frmCrib) return;
    frmCrib->pctCards->SetEnabled(false);
    platform::ProcessEvents();
    // Processing events may close the window, so it is checked again.
    if (!frmCrib) return;
    HandSpriteVelocity[0] = dy;
    HandSpriteMode = 0;
    HandSpriteX = x;
    // The hand starts one pixel below the strip's bottom edge.
    HandSpriteY = Nearest(platform::TwipsToPixels(frmCrib->pctCards->ScaleHeight()) + 1);
    RunHandTimer();
}

void HandSpriteLeave()
{
    HandSpriteMode = 1;
    // The vertical step is lowered by two before the timer runs in mode 1; afterwards the saved
    // background is restored and marked as no longer saved.
    HandSpriteVelocity[0] -= 2;
    RunHandTimer();
    RestoreHandSpriteBackground();
    HandSpriteSaved = kFalse;
}

void EnableCardStrip()
{
    if (frmCrib) frmCrib->pctCards->SetEnabled(true);
}
