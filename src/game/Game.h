#pragma once
// New match and new game, seats, player and opponent.
#include <QString>

// Sets up a new game (a new match when the match is over).
void NewGame();
// Starts a game; NewMatch true begins a new match.
void StartGame(bool newMatch);
// Loads the player Name (empty: the name already in HumanPlayer) with its opponent and any
// unfinished game.
void SetUser(const QString& name);
// Gives every deck picture the hand pointer: the deck takes the player's next click.
void SetDeckHandPointers();
