// New game and player selection until the hand flow lands: a new game draws an opponent,
// resets the scores and stacks the deck, ready for the first click. The hand-flow procedures
// below it do the least their callers need: nothing is dealt, arranged or dispatched yet.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "players/Players.h"
#include "platform/Random.h"

namespace {

// Writes the player's name on the label of PlayerSeat and the translated opponent name on the
// other seat's label, then resizes every seat label to its caption; without the window nothing
// happens.
void ShowNames()
{
    if (!frmCrib) return;
    frmCrib->lblColor[PlayerSeat]->SetCaption(HumanPlayer.Name);
    frmCrib->lblColor[1 - PlayerSeat]->SetCaption(Translate(ComputerPlayer.Name));
    for (auto* label : frmCrib->lblColor) label->adjustSize();
}

void ChooseOpponentSlot()
{
    // Starting from the current record number makes the loop draw at least once, and it repeats
    // until the slot (Rnd() times ten, truncated, plus one) differs from the present opponent's,
    // so the same opponent is never drawn twice running.
    int slot = ComputerPlayer.RecordNumber;
    while (slot == ComputerPlayer.RecordNumber) slot = static_cast<int>(platform::Rnd() * 10) + 1;
    LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, ComputerOpponentName(slot), ComputerFile,
                       ComputerExtensionFile);
    // The record number is set after loading so that it names the slot just drawn, which the next
    // draw avoids.
    ComputerPlayer.RecordNumber = static_cast<int16_t>(slot);
    HumanPlayer.Game.OpponentName = ComputerPlayer.Name;
    ShowNames();
}

}  // namespace

void StartGame(bool newMatch)
{
    // An opponent is drawn for a new match, or whenever the loaded opponent name is blank after
    // trimming.
    if (newMatch || ComputerPlayer.Name.trimmed().isEmpty()) ChooseOpponentSlot();
    ResetPegs();
    GameWinner = -1;
    GameStage = 0;
    Dealer = PlayerSeat;
    if (PadLoaded()) Pad().ClearAndUpdateText();
    // Without the window the scores, stage and dealer are reset, but the deck is not stacked and
    // the busy flags keep their values.
    if (!frmCrib) return;
    StackDeck(true);
    // As in SetStatus, the tag keeps the English key and the caption shows its translation.
    frmCrib->lblInfo->Tag = QStringLiteral("Click cards to begin");
    frmCrib->lblInfo->SetCaption(Translate(frmCrib->lblInfo->Tag));
    frmCrib->lblCrib->Tag.clear();
    frmCrib->lblCrib->SetCaption({});
    GameBusy = kFalse;
    InputBusy = kFalse;
}

void NewGame()
{
    StartGame(true);
}

void SetUser(const QString& name)
{
    // An empty Name reloads the player already held in HumanPlayer.
    LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, name.isEmpty() ? HumanPlayer.Name : name,
                       QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"));
    if (HumanPlayer.Name.isEmpty()) HumanPlayer.Name = QStringLiteral("Player 1");
    RestorePlayerState(HumanPlayer);
    ShowNames();
    // A player with no saved opponent starts a new game, which draws one.
    if (HumanPlayer.Game.OpponentName.trimmed().isEmpty()) NewGame();
}

void ChooseOpponent(const QString& name)
{
    if (name.isEmpty()) {
        ChooseOpponentSlot();
        return;
    }
    // A named opponent is loaded directly; its RecordNumber is not changed here.
    LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, name, ComputerFile, ComputerExtensionFile);
    HumanPlayer.Game.OpponentName = name;
    ShowNames();
}

void SetPlayerSide(int16_t seat)
{
    // Only the seat and the name labels change here.
    PlayerSeat = seat;
    ShowNames();
}

void StartNextHand() {}

void ClearPlaySequence()
{
    PileCount = 0;
    for (CardInfo& card : PlayPile) card = CardInfo{};
}

void PlayCardClicked(int16_t, int16_t&) {}
void ClickDeckCard(int16_t, int16_t) {}
void ClickTopCard(int16_t) {}
int16_t KeyPressCardIndex(int16_t, bool)
{
    return 0;
}
void FinishDiscard() {}

bool ArrangeCards(bool)
{
    return true;
}

void PositionKeyLabels() {}
void SortHand(CardSlots&, int16_t, bool) {}
void UpdateReDealLabel() {}
