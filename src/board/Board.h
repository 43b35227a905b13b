#pragma once
// The peg board: boards and hole tables, pegs and their flights, points, game end and match.

// Selects board 1 "Twenty-Nine", 2 "Classic", 3 "Quick Sprints" or 4 "Lost and Found" (any other
// number is board 1): its hole table, its picture, the scoring pegs gliding to their holes on it,
// the Board menu's check marks and the stored choice. A choice made while a board's glide runs is
// refused, so everything stays on the board being set.
void SetBoard(int board);
// The hole tables of the four boards (only SetBoard calls them).
void LoadTwentyNineHoles();
void LoadClassicHoles();
void LoadQuickSprintsHoles();
void LoadLostAndFoundHoles();

// Positions of the games-won peg on the match strip (start-up).
void SetUpWinPegHoles();
// 0 five games, 1 ten games: the match strip picture and the score header around it. Shortening
// a match to five games while a side has five or more games already takes effect with the next
// match.
void SetMatchLength(int length);
// Games that win the match now: 5 or 10.
int MatchTarget();
// A new match has begun: a shortened match length that waited for it applies now.
void EndMatchLengthDeferral();

// Puts the six pegs just outside the board so the next MovePegs flies them in.
void ScatterPegs();
// Starts the peg flights; with wait true, returns when every peg has landed.
void MovePegs(bool wait);
// Puts peg Element (0, 1 scoring, 2 games) of Seat centred on its target; false when the target
// lies outside its table and the peg stays where it is.
bool LandPeg(int seat, int element);
// The start of every game: the pegs fly to the start holes and the scores go back to 0.
void ResetPegs();

// The single way to score; returns whether the game is over.
bool AddPoints(int points, int seat);
// Takes up to Points away again; returns whether the seat still has the winning score.
bool SubtractPoints(int points, int seat);
// Whether a side has won; with announce, ends the game (status line, counters, scoring pad,
// sound, cards face up) and credits it at once when it decides the match.
bool CheckGameOver(bool announce);
// Credits the decided game to the side ahead on points (or to the player with creditHuman),
// and ends the match or starts the next game.
void RecordGameWin(bool creditHuman);
// Whether crediting the decided game brings the side ahead to the match target.
bool WillGameEndMatch();
// A side's trophies, stored and not yet saved; a stored count at the top of the range stays there.
int TrophyTotal(const struct PlayerRecord& player, const struct GameCounters& counters);
// The File menu's reset (newMatch true) and concede (false) commands.
void ConcedeGame(bool newMatch);

// Comment line time-out, one tick a second.
void TickComments();
// True on a display of 256 colours or fewer (planes x bits per pixel below 9), or when unknown.
bool IsLowColorDisplay(int colorBits);
