#pragma once
// The player files and the records of the players in use.
#include "common/Records.h"

#include <QString>

void LoadOrCreatePlayer(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& name,
                        const QString& fileName, const QString& extensionFileName);
void RestorePlayerState(PlayerRecord& player);
void SavePlayerRecord(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& fileName,
                      const QString& extensionFileName, bool resetAverages, bool resetTrophies);
void SaveComputerOpponent();
// Name of the computer opponent in roster slot 1..10; never empty for those slots.
QString ComputerOpponentName(int slot);
bool IsComputerOpponentName(const QString& name);
// True when another human player of the player file carries Name (letter case ignored).
bool HumanNameExists(const QString& name);
// Standing of a trophy count in the trophy list, 0 (best) upwards; with Force false 0 at Expert
// and 8 at Easy without ranking.
int TrophyStandingIndex(int trophies, bool force);
// The trophy celebration: a new volley of the current kind, and one frame of the show.
void SetUpFireworks();
void FireworksTimerTick();

// --- the end of a match ---
// A tally text (lines "name=count" separated by carriage returns) with Name's count raised by 1,
// or with a line "Name=1" added.
QString IncrementOpponentCount(const QString& listText, const QString& name);
// The computer opponents' next tournament matches, shown in the leader table.
void PlayWorldTournamentRound(PlayerRecord& human, PlayerRecord& computer, int16_t humanTrophies, int16_t humanGames,
                              int16_t computerTrophies, int16_t computerGames);
// The fireworks over the main window for a match the player has won; returns when they are over.
void StartTrophyCelebration();
