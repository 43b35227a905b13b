// The cut for the start card: the computer cuts with the animated hand when the player deals,
// the player clicks the deck when the computer deals. A Jack turned up gives the dealer two for
// heels.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/Animation.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace {

// The deck is laid out again with 40 pictures and the start card lies face up on the last.
void TurnUpStartCard()
{
    SpreadDeck(40);
    TableCards[13] = DrawRandomCard(-1);
    const int number = TableCards[13].ImageIndex;
    if (frmCrib) {
        platform::Image* picture = frmCrib->imgCard[40];
        const QPixmap face = CardFacePicture(number, LargeCards == kTrue);
        if (!face.isNull()) picture->SetPicture(face);
        picture->show();
    }
    DeckCards[40].Shown = static_cast<int16_t>(number);
    DeckCards[40].Visible = kTrue;
}

void ScoreHeels()
{
    if (TableCards[13].Rank != 11) return;
    Pad().AddLine(Dealer, Translate(QStringLiteral("2 points for Heels")), 2, false, true);
    PlaySoundEvent(1, QStringLiteral("Nobs"), platform::SND_NODEFAULT);
    AddPoints(2, Dealer);
}

}  // namespace

void ComputerCutStartCard()
{
    GameBusy = kTrue;
    if (frmCrib) {
        frmCrib->pctCards->SetEnabled(false);
        frmCrib->pctCards->repaint();
    }
    Wait(1);
    if (frmCrib) frmCrib->repaint();

    const float dy = HandSpriteRise(5);
    const int32_t left0 = DeckPictureLeftPixels(0);
    HandSpriteReach(dy, Nearest((DeckPictureLeftPixels(38) - left0) * platform::Rnd() + left0));
    PlaySoundEvent(1, QStringLiteral("Click"), platform::SND_ASYNC | platform::SND_NODEFAULT);
    RestoreHandSpriteBackground();
    TurnUpStartCard();
    HandSpriteMode = 1;
    if (frmCrib) frmCrib->repaint();
    ++GameStage;
    HandSpriteLeave();
    ScoreHeels();
    EnableCardStrip();
    GameBusy = kFalse;
}

void PlayerCutStartCard(int16_t deckIndex)
{
    SetDeckArrowPointers();
    if (deckIndex >= 0 && deckIndex <= 51) {
        if (frmCrib) frmCrib->imgCard[static_cast<size_t>(deckIndex)]->hide();
        DeckCards[deckIndex].Visible = kFalse;
    }
    if (frmCrib) frmCrib->repaint();
    TurnUpStartCard();
    if (frmCrib) frmCrib->pctCards->repaint();
    ScoreHeels();
}
