#pragma once
// New match and new game, the hand flow by game stage, the table's arrangement, seats, player
// and opponent.
#include "game/Cards.h"

#include <QString>
#include <cstdint>

// Sets up a new game (a new match when the match is over).
void NewGame();
// Starts a game; NewMatch true begins a new match.
void StartGame(bool newMatch);
// Loads the player Name (empty: the name already in HumanPlayer) with its opponent and any
// unfinished game.
void SetUser(const QString& name);
// Takes Name as the computer opponent, or draws one from the roster when Name is empty.
void ChooseOpponent(const QString& name);
// Gives the player seat Seat (0 or 1), swapping every per-seat value when it changes.
void SetPlayerSide(int16_t seat);
// Gives every deck picture the hand pointer: the deck takes the player's next click.
void SetDeckHandPointers();

// Resets the table, passes the deal and starts the next hand.
void StartNextHand();
// Empties the play pile and its count.
void ClearPlaySequence();
// Presses on the table cards (imgPlay) and on the deck (imgCard), by game stage.
void PlayCardClicked(int16_t index, int16_t& button);
void ClickDeckCard(int16_t index, int16_t button);
void ClickTopCard(int16_t index);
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
