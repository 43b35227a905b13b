#pragma once
// The player files and the records of the players in use.
#include "common/Records.h"

#include <QString>
#include <vector>

class QListWidget;

// --- finding, creating and listing players ---
// Saves the record Player holds, then loads the record of Name from FileName (and its extension
// record) or makes Player a new player of that name. An empty Name reloads Player's own record
// without saving it first.
void LoadOrCreatePlayer(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& name,
                        const QString& fileName, const QString& extensionFileName);
// Saves the current computer opponent, with the whole table, while it is the player's opponent.
void SaveComputerOpponent();
// Saves the player, then fills List with a row per human player ("name<tab>wins<tab>losses<tab>
// ratio %", sorted) whose item data is the index of the player's full name in FullNames.
void ListPlayers(QListWidget& list, std::vector<QString>& fullNames);
// Frees the record whose name is exactly Name; "" on success, else the error text.
QString BlankPlayerRecord(const QString& name, const QString& fileName);
// Name of the computer opponent in roster slot 1..10: the stored name, else the slot's default in
// the current language; "Odran Velk" for any other slot. Creates the roster file when it is empty.
QString ComputerOpponentName(int slot);
// The name stored in roster slot Slot of the opponents' file ("" when there is none).
QString ReadComputerRosterName(int slot);
// The untranslated default name of roster slot 1..10 ("" for any other slot).
QString DefaultOpponentName(int slot);

// --- saving, checking and repairing ---
// Folds Counters into Player, applies the resets, captures the unfinished game and writes both
// records at Player.RecordNumber (a new record goes after the file's last slot).
void SavePlayerRecord(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& fileName,
                      const QString& extensionFileName, bool resetAverages, bool resetTrophies);
bool IsComputerOpponentName(const QString& name);
// Another human player in "cmu.dat" has this name (case ignored; the current player's own name
// never counts).
bool HumanNameExists(const QString& name);
// Why a typed player name cannot be taken ("" when it can): blank, too long for the record, or
// holding characters the player files cannot store.
QString PlayerNameProblem(const QString& name);
// The longest name the player files keep.
constexpr int kMaxPlayerNameLength = 50;
// Rebuilds a player file from its readable records, moving their extension records with them.
// The player file and its extension file as they were are first copied beside them (the copy's
// path goes to KeptCopy); without that copy nothing is rebuilt. False when the file was left as
// it was.
bool RepairDataFile(const QString& fileName, QString* keptCopy = nullptr);
// Fills Extension with the extension record at RecordNumber, or builds it from the old record
// layout of Player when there is no extension file yet.
void LoadExtensionRecord(const QString& extensionFileName, int16_t recordNumber, PlayerRecord& player,
                         ExtensionRecord& extension);

// --- the unfinished game ---
// Copies the table into Player.Game while the computer opponent is the player's current one.
void CaptureGameState(PlayerRecord& player);
// Applies a loaded human record: its options, and its unfinished game when it holds a sound one.
void RestorePlayerState(PlayerRecord& player);

// --- career statistics ---
// Folds a block of game counters into the record's totals and running averages, then zeroes it.
void AccumulateGameStats(PlayerRecord& player, GameCounters& counters);

// Standing of a trophy count among the distinct counts of the trophy list, 0 (best) to 10; with
// Force false 0 at Expert and 8 at Easy without ranking.
int TrophyStandingIndex(int trophies, bool force);
// The trophy celebration: a new volley of the current kind, and one frame of the show.
void SetUpFireworks();
void FireworksTimerTick();

// --- the end of a match ---
// A tally text (entries "name=count", each after a carriage return) with Name's count raised by 1
// (the name found without regard to case), or with the entry "Name=1" added.
QString IncrementOpponentCount(const QString& listText, const QString& name);
// The computer opponents' round of simulated matches after the player's match: saves both players
// of the match, folds the round into the opponents' file and shows the results window (only while
// the main window is visible). Nothing happens while an opponent holds more than four trophies
// above the player's total.
void PlayWorldTournamentRound(PlayerRecord& human, PlayerRecord& computer, int16_t humanTrophies, int16_t humanGames,
                              int16_t computerTrophies, int16_t computerGames);
// The fireworks over the main window for a match the player has won; returns when they are over.
void StartTrophyCelebration();
