// Every click on a card reaches the hand here: a table card goes to PlayCardClicked, a deck card
// to ClickDeckCard and on to ClickTopCard. Each does the one step the game stage calls for and
// credits a decided game.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/Startup.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "muggins/Muggins.h"
#include "options/Sounds.h"
#include "play/Play.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace {

constexpr long kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT;

bool TablePictureTakesClicks(int index)
{
    if (index < 1 || index > 13) return false;
    return !frmCrib || frmCrib->imgPlay[index]->MousePointer() != platform::vbArrow;
}

bool DeckPictureTakesClicks(int index)
{
    if (index < 0 || index > 51) return false;
    return !frmCrib || frmCrib->imgCard[static_cast<size_t>(index)]->MousePointer() == platform::vbCustom;
}

void CreditIfMatchEnds()
{
    if (GameWinner >= 0 && WillGameEndMatch()) RecordGameWin(false);
}

// The player's cut for deal, first or second.
void PlayerCutForDeal(int16_t index)
{
    PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
    ClearPrompt();
    GameBusy = kTrue;
    if (frmCrib) frmCrib->imgCard[static_cast<size_t>(index)]->hide();
    DeckCards[index].Visible = kFalse;
    TableCards[2] = DrawRandomCard(-1);
    PlaceCutCard(2);
    ShowCutCard(2);
    if (frmCrib) frmCrib->repaint();
    PlaySoundEvent(1, QStringLiteral("Deal"), kAsync);
    SetDeckArrowPointers();
    ++GameStage;
    if (GameStage == 2) {
        Wait(2);
        ComputerCutForDeal();
    }
    ResolveCutForDeal();
    GameBusy = kFalse;
}

// The player, not dealing, cuts the start card and leads.
void PlayerCutsAndLeads(int16_t index)
{
    GameBusy = kTrue;
    PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
    PlayerCutStartCard(index);
    // Heels that decided the match have begun the next one (its table is cleared and its cut for
    // deal is under way): this hand's play does not start on it.
    if (TableCards[13].ImageIndex < 1) {
        GameBusy = kFalse;
        return;
    }
    ClearPrompt();
    GameStage = 9;
    if (frmCrib) frmCrib->lnePlay->show();
    PlayLineVisible = kTrue;
    Wait(1);
    ShowRunningCount();
    PlayTurn = PlayerSeat;
    SetPrompt(QStringLiteral("Your Turn"));
    SetPlayableHandPointers();
    GameBusy = kFalse;
}

}  // namespace

void PlayCardClicked(int16_t index, int16_t& button)
{
    if (InputBusy) return;
    if (!TablePictureTakesClicks(index)) return;
    GameBusy = kTrue;
    InputBusy = kTrue;
    if (GameWinner >= 0) {
        RecordGameWin(false);
    } else {
        switch (GameStage) {
        case 1:
            InputBusy = kFalse;
            GameStage = 0;
            ClickDeckCard(index, button);
            break;
        case 3:
            ClearPlaySequence();
            ArrangeCards(true);
            SetPrompt(QStringLiteral("Discard 2 into the crib"));
            GameStage = 4;
            break;
        case 4:
        case 5:
        case 6:
            if (GameStage < 6) SetPrompt(QStringLiteral("Discard 2 into the crib"));
            ToggleDiscard(index);
            break;
        case 9:
            if (PlayTurn == PlayerSeat)
                PlayerPlayCard(index);
            else
                ComputerPlayCard();
            break;
        case 10: StepMugginsShow(); break;
        case 11: StartNextHand(); break;
        default: break;
        }
        // The click is handled once: a match that ended during it and released the flags does
        // not take the same click a second time in the new match.
        if (GameWinner >= 0)
            CreditIfMatchEnds();
        else
            UpdateReDealLabel();
    }
    InputBusy = kFalse;
    GameBusy = kFalse;
}

void ClickDeckCard(int16_t index, int16_t button)
{
    SkipWait = kTrue;
    if (InputBusy || button != 1) return;
    InputBusy = kTrue;
    if (DeckPictureTakesClicks(index)) {
        if (GameStage == 0) GameWinner = -1;
        if (GameWinner >= 0) {
            RecordGameWin(false);
        } else {
            ClickTopCard(index);
            CreditIfMatchEnds();
        }
    }
    InputBusy = kFalse;
}

void ClickTopCard(int16_t index)
{
    if (frmCrib) frmCrib->pctCards->SetEnabled(false);
    switch (GameStage) {
    case 0:
        PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
        StartGame(false);
        break;
    case 1:
    case 2: PlayerCutForDeal(index); break;
    case 8: PlayerCutsAndLeads(index); break;
    case 11: StartNextHand(); break;
    case 12:
        PlaySoundEvent(1, QStringLiteral("Click"), kAsync);
        StackDeck(false);
        if (frmCrib) frmCrib->repaint();
        DealHands();
        break;
    default: break;
    }
    EnableCardStrip();
    if (GameWinner >= 0) RecordGameWin(false);
}
