// The deal: the deck spread across the card strip, six cards to each side (at once or pair by
// pair with a sound), a new deal on request, which pictures take clicks, and the next hand.
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "mainwindow/Animation.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace {

// Flags for the shuffle sound; the per-pair "Deal" sound in DealAnimated gets SND_NODEFAULT alone,
// without SND_ASYNC.
constexpr long kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT;

void SetDeckPointers(int pointer)
{
    if (!frmCrib) return;
    for (platform::Image* card : frmCrib->imgCard)
        if (card) card->SetMousePointer(pointer);
}

// The table pictures before a deal: hidden, showing the back, taking no clicks.
void ClearTablePictures()
{
    for (int slot = 1; slot <= 13; ++slot) {
        if (frmCrib) frmCrib->imgPlay[slot]->hide();
        TableCards[slot].Visible = kFalse;
        ShowTableBack(slot);
        if (frmCrib) frmCrib->imgPlay[slot]->SetMousePointer(platform::vbArrow);
    }
}

void HideDeckPicture(int k)
{
    // DeckCards[k].Visible is cleared even without the window, so the deck state does not depend
    // on the pictures existing.
    if (frmCrib) frmCrib->imgCard[static_cast<size_t>(k)]->hide();
    DeckCards[k].Visible = kFalse;
}

void DealAtOnce()
{
    // Single cards alternate starting with the non-dealer, who gets odd slots 1..11 while the
    // dealer gets even slots 2..12.
    int seat = 1 - Dealer;
    for (int k = 39; k <= 51; ++k) DeckCards[k].Visible = kFalse;
    for (int slot = 1; slot <= 12; ++slot) {
        // IsOnTable checks all thirteen slots, including those not yet redrawn in this deal, so
        // numbers still held there cannot be drawn.
        TableCards[slot] = DrawRandomCard(seat);
        DealtCards[slot] = TableCards[slot];
        seat = 1 - seat;
    }
    SpreadDeck(39);
    ArrangeCards(true);
    SortHand(TableCards, PlayerSeat, true);
    // Stage 4 is the discard stage in which the tutor's selection can be applied.
    GameStage = 4;
    UpdateReDealLabel();
}

// Six pairs fall on the table face down, each with the "Deal" sound; the first pair is the
// dealer's.
void DealAnimated()
{
    SpreadDeck(51);
    if (frmCrib) frmCrib->repaint();
    // Pairs rather than single cards alternate, starting with the dealer: the dealer gets slots 1,
    // 2, 5, 6, 9, 10 and the other seat 3, 4, 7, 8, 11, 12.
    int seat = Dealer;
    for (int k = 1; k <= 11; k += 2) {
        if (frmCrib) {
            FrmCrib& f = *frmCrib;
            const double width = f.pctPlay->Width();
            const double height = f.pctPlay->Height();
            const double w = f.imgPlay[1]->Width();
            const double h = f.imgPlay[1]->Height();
            // The first card of a pair lands at a random x in the left two thirds shifted 250
            // left, at least 100 from the left edge; past the right limit it goes back to width -
            // w - 200.
            double x = (width * 2 / 3 - w) * platform::Rnd() - 250;
            if (x < 100)
                x = 100;
            else if (x > width - w - 100)
                x = width - w - 200;
            // The player's pairs fall in the lower half, the other seat's in the upper half.
            double y = (height / 2 - h - 50) * platform::Rnd() + (seat == PlayerSeat ? height / 2 : 0);
            f.imgPlay[k]->Move(x, y);
            x = x + 500 * platform::Rnd() - 50;
            y = y + 50 * platform::Rnd();
            const double second = f.imgPlay[k + 1]->Height();
            // The second card sits from 50 left to 450 right of the first and up to 50 lower, then
            // is pulled up to stay 100 above the bottom edge.
            if (y + second > height - 100) y = height - second - 100;
            f.imgPlay[k + 1]->Move(x, y);
        }
        // Deck pictures go from the right end: pair 1 takes 51 and 50, pair 6 takes 41 and 40,
        // leaving 1..39.
        HideDeckPicture(52 - k);
        HideDeckPicture(51 - k);
        if (frmCrib) {
            frmCrib->repaint();
            frmCrib->imgPlay[k]->show();
            frmCrib->imgPlay[k + 1]->show();
        }
        TableCards[k].Visible = kTrue;
        TableCards[k + 1].Visible = kTrue;
        PlaySoundEvent(1, QStringLiteral("Deal"), platform::SND_NODEFAULT);
        for (const int slot : {k, k + 1}) {
            TableCards[slot] = DrawRandomCard(seat);
            DealtCards[slot] = TableCards[slot];
        }
        seat = 1 - seat;
    }
}

}  // namespace

void SetDeckArrowPointers()
{
    SetDeckPointers(platform::vbArrow);
}

void SetDeckHandPointers()
{
    SetDeckPointers(platform::vbCustom);
}

void SetPlayableHandPointers()
{
    if (!frmCrib) return;
    // Only the player's unplayed cards get the hand pointer; other pictures keep whatever pointer
    // they had.
    for (int slot = 1; slot <= 12; ++slot)
        if (TableCards[slot].Owner == PlayerSeat && TableCards[slot].Played == 0)
            frmCrib->imgPlay[slot]->SetMousePointer(platform::vbCustom);
}

void SpreadDeck(int n)
{
    GameBusy = kTrue;
    if (frmCrib) frmCrib->pctCards->hide();
    // Each card in the strip shifts vertically by a random drift in [-1, 2), and the first starts
    // at 95 to 107.
    const double drift = 3 * platform::Rnd() + 1 - 2;
    double top = Nearest(12 * platform::Rnd() + 1) + 94;
    double step = 60;
    if (frmCrib) {
        const FrmCrib& f = *frmCrib;
        const double inner = f.pctCards->ScaleWidth();
        const double cardWidth = f.imgCard[1]->Width();
        if (f.pctCards->Width() < 3240) step = 30;
        // A strip narrower than 3240 uses a step of 30; if 53 steps plus one card still exceed the
        // inner width, the step shrinks: inner 2000 and card 1000 give Nearest(1000 / 53) = 19.
        if (cardWidth + 53 * step > inner) step = Nearest((inner - cardWidth) / 53);
    }
    PlaySoundEvent(1, QStringLiteral("Shuffle"), kAsync);
    for (int k = 1; k <= n && k <= 51; ++k) {
        if (frmCrib) {
            platform::Image* card = frmCrib->imgCard[static_cast<size_t>(k)];
            card->Move((k + 1) * step, top);
            card->show();
            // Picture k sits at (k + 1) steps, and raising each in turn keeps later pictures above
            // earlier ones.
            card->raise();
            card->update();
        }
        top += drift;
        DeckCards[k].Visible = kTrue;
    }
    for (int k = n + 1; k <= 51; ++k) HideDeckPicture(k);
    if (frmCrib) {
        frmCrib->pctCards->show();
        frmCrib->unsetCursor();
    }
    GameBusy = kFalse;
}

void DealHands()
{
    GameBusy = kTrue;
    Dealing = kTrue;
    SetDeckArrowPointers();
    GameStage = 3;
    // Renews the deck entries only; the dealt cards come from DrawRandomCard.
    ShuffleDeck(DeckCards, 52);
    if (frmCrib)
        for (int k = 1; k <= 6; ++k) frmCrib->lblKeyPress[k]->hide();
    ClearTablePictures();

    const bool atOnce = HumanExtension.NoAnimation == 1;
    if (atOnce)
        DealAtOnce();
    else
        DealAnimated();

    SetPrompt(atOnce ? QStringLiteral("Discard 2 into the crib") : QStringLiteral("Your hand is ready"));
    if (frmCrib) {
        for (int slot = 1; slot <= 12; ++slot) {
            platform::Image* picture = frmCrib->imgPlay[slot];
            // Only the player's cards get the hand pointer; all twelve pictures are enabled and
            // shown whichever way the deal went.
            picture->SetMousePointer(TableCards[slot].Owner == PlayerSeat ? platform::vbCustom : platform::vbArrow);
            picture->SetEnabled(true);
            picture->show();
        }
    }
    GameBusy = kFalse;
    Dealing = kFalse;
}

void ReDeal()
{
    platform::Randomize();
    // A redeal happens only in stages 3 to 6; at any other stage the label is hidden instead.
    if (GameStage >= 3 && GameStage <= 6) {
        DealHands();
        return;
    }
    if (frmCrib) frmCrib->lblReDeal->hide();
}

void ComputerDeals()
{
    GameBusy = kTrue;
    const float dy = HandSpriteRise(5);
    HandSpriteVelocity[1] = static_cast<float>(0.5 - platform::Rnd());
    const double cardWidth = frmCrib ? platform::TwipsToPixels(frmCrib->imgCard[1]->Width()) : 0;
    // The hand reaches a random point across the width of the first deck picture, converted to
    // pixels.
    HandSpriteReach(dy, Nearest(platform::Rnd() * cardWidth + DeckPictureLeftPixels(1)));
    RestoreHandSpriteBackground();
    SpreadDeck(51);
    HandSpriteMode = 1;
    platform::ProcessEvents();
    ++GameStage;
    HandSpriteLeave();
    EnableCardStrip();
    DealHands();
    EnableCardStrip();
    GameBusy = kFalse;
}

void StartNextHand()
{
    // A second call in stage 12 does nothing, so the hand cannot be advanced twice.
    if (GameStage == 12) return;
    GameStage = 12;
    StackDeck(false);
    if (frmCrib) {
        FrmCrib& f = *frmCrib;
        f.lnePlay->hide();
        for (int i = 0; i < 4; ++i) {
            f.lblScore[static_cast<size_t>(i)]->SetCaption({});
            f.lblScore[static_cast<size_t>(i)]->SetBorder(false);
            f.lblScoreMuggins[static_cast<size_t>(i)]->SetCaption({});
        }
        f.lblReady->hide();
    }
    PlayLineVisible = kFalse;
    Dealer = static_cast<int16_t>(1 - Dealer);
    // The computer deals at once; on the player's side the deck only gets hand pointers and the
    // prompt.
    if (Dealer != PlayerSeat) {
        SetCribLabel(QStringLiteral("Computers Crib"));
        SetPrompt(QStringLiteral("Computer Deals"));
        ComputerDeals();
    } else {
        SetCribLabel(QStringLiteral("Your Crib"));
        SetPrompt(QStringLiteral("Deal Cards"));
        SetDeckHandPointers();
    }
}
