// The discard: the player puts two cards aside for the crib and takes them back at will while
// the computer is seen to lay cards aside; a click on the hand with two cards aside completes
// the crib, and the non-dealer cuts the start card.
#include "common/GameState.h"
#include "game/Discard.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/Startup.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "play/Play.h"
#include "platform/Random.h"
#include "platform/Sound.h"

#include <cmath>

namespace {

constexpr long kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT;

// The computer is seen to lay one or two of its cards aside; these marks decide nothing.
void ShowComputerDiscarding()
{
    const int marks = 3 - PlayerSeat;
    const int hand = 1 - PlayerSeat;
    int marked = 0;
    for (int slot = 1; slot <= 12; ++slot)
        if (TableCards[slot].Owner == marks) ++marked;
    const int wanted = static_cast<int>(std::floor(2 * platform::Rnd() + 1));
    for (int slot = 1; slot <= 12 && marked < wanted; ++slot) {
        if (TableCards[slot].Owner != hand) continue;
        TableCards[slot].Owner = static_cast<int16_t>(marks);
        ++marked;
    }
}

void ShowBackOfCribCards()
{
    for (int slot = 1; slot <= 12; ++slot)
        if (TableCards[slot].Owner >= 2) ShowTableBack(slot);
}

}  // namespace

void ToggleDiscard(int16_t slot)
{
    if (slot < 1 || slot > 12) return;
    GameBusy = kTrue;
    PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
    ShowComputerDiscarding();

    CardInfo& card = TableCards[slot];
    if (card.Owner == PlayerSeat + 2) {
        card.Owner = PlayerSeat;
        --GameStage;
        ArrangeCards(false);
        SetPrompt(QStringLiteral("Discard 2 into the crib"));
    } else if (card.Owner == PlayerSeat && GameStage == 6) {
        GameStage = 7;
        if (frmCrib) frmCrib->lblReDeal->hide();
        FinishDiscard();
    } else if (card.Owner == PlayerSeat && (GameStage == 4 || GameStage == 5)) {
        card.Owner = static_cast<int16_t>(PlayerSeat + 2);
        ++GameStage;
        SetPrompt(GameStage == 6 ? QStringLiteral("Click your hand to begin") : QStringLiteral("Discard 2 into the crib"));
        ArrangeCards(false);
    }
    GameBusy = kFalse;
}

void FinishDiscard()
{
    GameBusy = kTrue;
    GameStage = 9;
    ShowBackOfCribCards();
    if (frmCrib) {
        ComputerPlayLeft = static_cast<float>(frmCrib->lnePlay->X1() + 200 * XScale);
        HumanPlayLeft = ComputerPlayLeft;
    }
    for (int slot = 1; slot <= 12; ++slot) {
        CardInfo& card = TableCards[slot];
        if (card.Owner == 3 - PlayerSeat) {
            card.Owner = static_cast<int16_t>(1 - PlayerSeat);
        } else if (card.Owner == PlayerSeat + 2) {
            ShowTableBack(slot);
            if (frmCrib) frmCrib->imgPlay[slot]->SetMousePointer(platform::vbArrow);
        }
    }
    ChooseDiscard(TableCards, 1 - PlayerSeat, false);

    // The crib is the dealer's.
    for (int slot = 1; slot <= 12; ++slot) {
        CardInfo& card = TableCards[slot];
        if (Dealer != PlayerSeat && card.Owner == PlayerSeat + 2)
            card.Owner = static_cast<int16_t>(3 - PlayerSeat);
        else if (Dealer == PlayerSeat && card.Owner == 3 - PlayerSeat)
            card.Owner = static_cast<int16_t>(PlayerSeat + 2);
    }
    ShowBackOfCribCards();
    PlaySoundEvent(2, QStringLiteral("Shuffle"), kAsync);
    ArrangeCards(false);

    if (Dealer == PlayerSeat) {
        SetPrompt(QStringLiteral("Computer will select a cut"));
        ComputerCutStartCard();
        // Heels that decided the match have begun the next one: this hand's play does not start.
        if (TableCards[13].ImageIndex < 1) {
            GameBusy = kFalse;
            return;
        }
        GameStage = 9;
        if (frmCrib) frmCrib->lnePlay->show();
        PlayLineVisible = kTrue;
        SetPrompt(QStringLiteral("Computers Turn"));
        Wait(1);
        ShowRunningCount();
        PlayTurn = static_cast<int16_t>(1 - PlayerSeat);
        ComputerPlayCard();
        PlayTurn = PlayerSeat;
    } else {
        SetDeckHandPointers();
        SetPrompt(QStringLiteral("Please Cut the cards"));
        GameStage = 8;
    }
    GameBusy = kFalse;
}

void ShowRunningCount()
{
    if (frmCrib) {
        frmCrib->lblTotal->SetCaption(QStringLiteral("0"));
        frmCrib->pctTotal->show();
    }
    RunningTotalVisible = kTrue;
}
