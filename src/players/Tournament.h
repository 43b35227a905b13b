#pragma once
// The simulated tournament of the computer opponents that follows every match: the pairing, the
// made-up matches, their counters and the rows of the results window. The simulation itself draws
// from the shared generator and touches no file, so a seeded generator gives a repeatable round.
#include "common/Records.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tournament {

// One roster slot's part in a round.
struct TournamentResult {
    int16_t Score = 0;          // games won in its match (the match length for the winner)
    int16_t OpponentScore = 0;  // games its opponent won
    int16_t GamesInMatch = 0;   // both scores; set when the match is entered in the window
    int16_t SkunkWins = 0;
    int16_t SkunkLosses = 0;
    float VictoryMargins = 0;  // total points by which it won its games
    float DefeatMargins = 0;
    float PegAvg = 0;  // points pegged per hand
    float PegLostAvg = 0;
    int16_t HandsInMatch = 0;
    int16_t OpponentSlot = 0;
    float HandPointsAvg = 0;
    float CribPointsAvg = 0;
};

// One row of the results window: a name and games won on each side, the winner's side bold.
struct TournamentRow {
    QString Left;
    QString Right;
    int16_t LeftScore = 0;
    int16_t RightScore = 0;
    bool LeftBold = false;
};

// Slots 1..10 (index 0 unused).
using SlotResults = std::array<TournamentResult, 11>;
using SlotTrophies = std::array<int16_t, 11>;

struct TournamentRound {
    SlotResults Results{};
    SlotTrophies RosterTrophies{};  // stored trophies plus the matches won in this round
    std::array<TournamentRow, 5> Rows{};  // 1..4 the simulated matches; 0 is the player's
    int Pairs = 0;                        // matches played, rows 1..Pairs filled
};

// The pairing, the matches and the rows 1..Pairs of one round. RosterNames are the names of slots
// 1..10 as stored (index 0 unused): a slot plays when its name differs from CurrentOpponent. At
// most four pairs are made, and only while two slots that may play are left unpaired.
TournamentRound SimulateTournament(const std::array<QString, 11>& rosterNames, const QString& currentOpponent,
                                   const SlotTrophies& storedTrophies, int matchLength);

// Fills Counters with one simulated match of roster slot Slot and sets its HandsInMatch.
void BuildSimulatedGameStats(GameCounters& counters, int slot, SlotResults& results, int matchLength);

// True when the round is to be skipped: the opponents' file cannot be opened, or one of its
// roster records holds more than Limit + 4 trophies. Fills SlotTrophies with the stored counts.
bool ComputerTrophiesTooHigh(int limit, SlotTrophies& slotTrophies);

// Folds each playing slot's simulated match into its record of the opponents' file; a slot with
// no record there gets a fresh one after the file's last record.
void ApplyTournamentToComputers(SlotResults& results, int matchLength);

// The text of the trophy leaders: every player with the highest count, one a line.
QString TrophyLeaderText();
// Raises Best and replaces or extends LeaderText from one player file, passing over SkipName.
void ScanFileForTrophyLeader(const QString& fileName, const QString& skipName, int& best, QString& leaderText);

}  // namespace tournament
