// The cut for deal: the computer's cut by the animated hand, and the comparison of the two cut
// cards, which names the dealer and deals, or cuts again on a tie.
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/Startup.h"
#include "mainwindow/Animation.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace {

constexpr long kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT;

// Rank for the cut: Ace 1 low .. King 13, suits do not count.
int CutRank(const CardInfo& card)
{
    const int rank = card.ImageIndex % 13;
    return rank == 0 ? 13 : rank;
}

// The first deck picture under the hand at pixel X (never picture 0).
int DeckPictureUnderHand(int32_t x)
{
    const int32_t threshold = x + 8 - (DeckPictureLeftPixels(2) - DeckPictureLeftPixels(1));
    int k = 51;
    for (int i = 0; i <= 50; ++i) {
        if (DeckPictureLeftPixels(i) >= threshold) {
            k = i;
            break;
        }
    }
    return k == 0 ? 1 : k;
}

}  // namespace

void PlaceCutCard(int slot)
{
    if (!frmCrib) return;
    platform::Image* picture = frmCrib->imgPlay[slot];
    const double width = frmCrib->pctPlay->ScaleWidth();
    const double height = frmCrib->pctPlay->ScaleHeight();
    const double top = slot == 1 ? height / 4 : height * 3 / 4;
    picture->Move(width / 2 - picture->Width() / 2, top - picture->Height() / 2);
}

void ShowCutCard(int slot)
{
    ShowTableFace(slot);
    if (frmCrib) frmCrib->imgPlay[slot]->show();
    TableCards[slot].Visible = kTrue;
}

void ComputerCutForDeal()
{
    GameBusy = kTrue;
    const float dy = HandSpriteRise(7);
    HandSpriteVelocity[1] = 0;
    const int32_t left0 = DeckPictureLeftPixels(0);
    const int32_t x = Nearest((DeckPictureLeftPixels(50) - left0) * platform::Rnd() + left0);
    HandSpriteReach(dy, x);

    PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
    TableCards[1] = DrawRandomCard(-1);
    PlaceCutCard(1);
    int k = DeckPictureUnderHand(x);

    PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
    RestoreHandSpriteBackground();
    HandSpriteSaved = kFalse;
    // The player may have taken that picture when cutting first: the one left of it goes.
    if (DeckCards[k].Visible == kFalse) k -= 1;
    if (frmCrib) frmCrib->imgCard[static_cast<size_t>(k)]->hide();
    DeckCards[k].Visible = kFalse;
    platform::ProcessEvents();

    ShowCutCard(1);
    PlaySoundEvent(1, QStringLiteral("Deal"), kAsync);

    ++GameStage;
    HandSpriteLeave();
    EnableCardStrip();
    GameBusy = kFalse;
}

void ResolveCutForDeal()
{
    if (TableCards[1].ImageIndex < 1) return;
    const int computer = CutRank(TableCards[1]);
    const int player = CutRank(TableCards[2]);
    if (frmCrib) {
        frmCrib->imgPlay[1]->SetMousePointer(platform::vbCustom);
        frmCrib->imgPlay[2]->SetMousePointer(platform::vbCustom);
    }
    SkipWait = kFalse;

    const int pause = HumanPlayer.GameSpeed.toInt() > 1 ? 2 : 4;
    if (player == computer) {
        SetPrompt(QStringLiteral("We have a tie"));
        if (frmCrib) frmCrib->repaint();
        Wait(1);
        FirstCutter = static_cast<int16_t>(1 - FirstCutter);
        StartGame(false);
        return;
    }
    SetPrompt(player < computer ? QStringLiteral("Player wins") : QStringLiteral("Computer wins"));
    if (frmCrib) frmCrib->repaint();
    Wait(pause);

    if (player < computer) {
        SetCribLabel(QStringLiteral("It's Your Crib"));
        Dealer = PlayerSeat;
    } else {
        SetCribLabel(QStringLiteral("Computers Crib"));
        Dealer = static_cast<int16_t>(1 - PlayerSeat);
    }
    HumanExtension.AlternateCrib = Dealer == PlayerSeat ? 1 : 0;
    if (frmCrib) frmCrib->lblStars->hide();
    platform::ProcessEvents();
    DealHands();
    SetPrompt(QStringLiteral("Your Cards are Ready"));
}
