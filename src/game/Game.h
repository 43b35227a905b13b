#pragma once
// New match and new game, the hand flow by game stage, the table's arrangement, seats, player
// and opponent.
#include "game/Cards.h"

#include <QString>
#include <cstdint>

// Sets up a new match that waits for the player's first click (stage 0).
void NewGame();
// Starts a game; NewMatch true begins a new match.
void StartGame(bool newMatch);
// The cut for deal: the computer's cut (the animated hand), and the comparison that names the
// dealer and deals, or cuts again on a tie.
void ComputerCutForDeal();
void ResolveCutForDeal();
// Loads the player Name (empty: the name already in HumanPlayer) with its opponent and any
// unfinished game.
void SetUser(const QString& name);
// Takes Name as the computer opponent, or draws one from the roster when Name is empty.
void ChooseOpponent(const QString& name);
// Gives the player seat Seat (0 or 1), swapping every per-seat value when it changes.
void SetPlayerSide(int16_t seat);
// Gives every deck picture the hand pointer: the deck takes the player's next click.
void SetDeckHandPointers();
// Gives every deck picture the arrow: the deck takes no click.
void SetDeckArrowPointers();
// The hand pointer on the player's unplayed cards.
void SetPlayableHandPointers();
// Places the running-total box between ReferenceRight and the right end of the score header.
void PlaceRunningTotalBox(double referenceRight);

// Lays deck pictures 1..N out face down across the card strip.
void SpreadDeck(int n);
// Deals six fresh cards to each side, at once or animated.
void DealHands();
// A new deal on request (the Re-Deal link), while the discards are not confirmed.
void ReDeal();
// The computer deals with the animated hand.
void ComputerDeals();
// The cut for the start card, by the computer or at the deck picture the player clicked.
void ComputerCutStartCard();
void PlayerCutStartCard(int16_t deckIndex);

// Resets the table, passes the deal and starts the next hand.
void StartNextHand();
// Empties the play pile and its count.
void ClearPlaySequence();
// Presses on the table cards (imgPlay) and on the deck (imgCard), by game stage.
void PlayCardClicked(int16_t index, int16_t& button);
void ClickDeckCard(int16_t index, int16_t button);
void ClickTopCard(int16_t index);
// A click on table card Slot while the player discards: puts it aside, takes it back, or with
// two cards aside confirms the discard.
void ToggleDiscard(int16_t slot);
// Completes the discard once the crib holds four cards and moves on to the start card.
void FinishDiscard();

// Lays the twelve table cards out by owner; ShowHuman also turns the player's cards face up.
bool ArrangeCards(bool showHuman);
// The table slot of the N-th of the player's cards from the left (crib picks too when
// IncludeSelected), 0 when there is none.
int16_t KeyPressCardIndex(int16_t n, bool includeSelected);
// Puts the keyboard-shortcut labels over the player's unplayed cards (stages 3..9).
void PositionKeyLabels();
// Sorts the slots of Cards that belong to Owner by rank, then suit; Refresh moves the pictures.
void SortHand(CardSlots& cards, int16_t owner, bool refresh);
// Shows the Re-Deal link while a re-deal is allowed.
void UpdateReDealLabel();
