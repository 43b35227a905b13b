#pragma once
// The statistics leader lists: one ranked list per statistic, built from the player files into
// the process-wide store (StatLists and StatPlayerCount in common/GameState.h), and the text
// format of the per-opponent tallies kept in the extension records.
//
// The building steps are pure: a record goes in, its rows go into the lists; only BuildStatLists
// and AddFileToStatLists read files.
#include "common/GameState.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

// The lists in store order; the key of each is its English caption.
enum ListNumber : int {
    kTrophies, kWins, kLosses, kWinAvg, kSkunks, kSkunked, kBestHand, kHandAvg, kBestCrib, kCribAvg,
    kTotalGames, kAvgPointsPegging, kAvgPointsLostPegging, kBestPointsPegging, kAvgMarginOfVictory,
    kAvgMarginOfDefeat, kCurrentWins, kCurrentLosses, kCurrentWinAvg, kWinsAgainst, kLossesAgainst,
    kListCount
};
// The English keys of the lists, in store order.
const std::array<QString, kListCount>& ListKeys();
// The store index of the list whose translated key is Caption; -1 when none.
int ListForCaption(const QString& caption);

// A whole-number percentage of Wins among Wins + Losses, halves to even; 0 when there are none.
int WinPercentage(double wins, double losses);
// A value with at most two decimals, trailing zeros dropped, the locale's separator written even
// when no decimal follows ("5." "5.5" "5.26" "0."); Separator "" takes the locale's.
QString FormatTwoPlaces(double value, const QString& separator = {});
// The leading number of a shown value, read with either decimal separator.
double ShownNumber(const QString& displayText);

// Inserts a row at its place in List, whose length is taken to be Count: before every row of an
// equal or smaller value, so among equal values the row inserted last comes first. A decimal
// separator left at the end of the shown value is dropped.
void InsertSorted(const QString& playerName, const QString& displayText, float sortValue, std::vector<StatEntry>& list,
                  int count);
// Adds one player's rows at the end of lists 1 to 19 and counts it in StatPlayerCount. RowName is
// the name shown, BestPointsPegging the player's best pegging of a hand from the extension record.
void AddPlayerToStatLists(const PlayerRecord& record, const QString& rowName, int bestPointsPegging);
// Puts lists 1 to 19 in the order InsertSorted would have given them had every player been
// inserted in the order added: largest first, among equal values the player added last first.
void SortStatLists();

// Appends the entries of an opponent tally text to List, the largest count first and equal counts
// by name in character order. Entries without a name or with no positive count are left out.
void ParseOpponentList(QString listText, std::vector<StatEntry>& list);

// The standing of Trophies among the distinct trophy counts of the "Trophies" list (the first
// Count rows): 0 for the best count up to 10, a count the list does not hold being ranked where it
// would stand among them.
int TrophyStandingFromList(const std::vector<StatEntry>& trophies, int count, int trophiesWanted);

// The rank of each row of a list as the window shows them (0 for a row without a name, which is
// not shown): equal shown values share a rank and ranks are dense (1, 2, 2, 3).
std::vector<int> DenseRanks(const std::vector<StatEntry>& list);
// The length of a row's bar: its share of the largest value of the list over Room, never below the
// 15-twip stub.
double BarLength(float sortValue, float maxValue, double room);

// An opponent tally text held to the record's 500-character field: cut back to the end of its last
// whole entry when it is longer, then filled with blanks.
QString FitOpponentList(const QString& text);

}  // namespace stats

// Empties the 21 lists (each keeps one blank row) and sets StatPlayerCount to 0.
void ClearStatLists();
// Rebuilds every list from "cmu.dat" and "cmc.dat" (saving the current player and opponent first
// when SaveFirst is set) and the current player's tallies of wins and losses against opponents.
void BuildStatLists(bool saveFirst);
// Reads one player file (at most 999 records, 10 of the opponents' file) into lists 1 to 19.
void AddFileToStatLists(const QString& fileName, const QString& extensionFileName, PlayerRecord& player,
                        GameCounters& counters, ExtensionRecord& extension, bool saveFirst, bool isComputerFile);
