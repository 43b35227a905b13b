#pragma once
// The peg board: boards and hole tables, pegs and their flights, points, game end and match.

// Selects board 1 "Twenty-Nine", 2 "Classic", 3 "Quick Sprints" or 4 "Lost and Found".
void SetBoard(int board);
// Positions of the games-won peg on the match strip (start-up).
void SetUpWinPegHoles();
// 0 five games, 1 ten games: the match strip picture and the score header around it.
void SetMatchLength(int length);
// Puts the six pegs just outside the board so the next MovePegs flies them in.
void ScatterPegs();
// Starts the peg flights; with wait true, returns when every peg has landed.
void MovePegs(bool wait);
// The start of every game: scores 0 and pegs back to the start holes.
void ResetPegs();
// The single way to score; returns whether the game is over.
bool AddPoints(int points, int seat);

// Comment line time-out, one tick a second.
void TickComments();
// True on a display of 256 colours or fewer (planes x bits per pixel below 9), or when unknown.
bool IsLowColorDisplay(int colorBits);
