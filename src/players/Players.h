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
// Standing of a trophy count in the trophy list, 0 (best) upwards; with Force false 0 at Expert
// and 8 at Easy without ranking.
int TrophyStandingIndex(int trophies, bool force);
// One frame of the trophy celebration.
void FireworksTimerTick();
