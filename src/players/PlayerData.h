#pragma once
// What the player-file procedures share: paths, the record reads and writes through the codec,
// and the "Data Manager" message.
#include "common/Records.h"
#include "platform/RecordFile.h"

#include <QString>

namespace players {

// The full path of a player file named by its bare name.
QString PlayerFilePath(const QString& fileName);
// The extension file that belongs to a player file ("cmu.dat" gives "cmu2.dat").
QString ExtensionFileFor(const QString& fileName);
// Whether a player file holds the computer opponents' roster ("cmc.dat", "cmo.dat").
bool IsRosterFile(const QString& fileName);

// Reads and decodes record N; false when it cannot be read or decoded (Record unchanged).
bool ReadPlayerSlot(platform::RecordFile& file, qint64 n, PlayerRecord& record);
bool WritePlayerSlot(platform::RecordFile& file, qint64 n, const PlayerRecord& record);
bool ReadExtensionSlot(platform::RecordFile& file, qint64 n, ExtensionRecord& record);
bool WriteExtensionSlot(platform::RecordFile& file, qint64 n, const ExtensionRecord& record);

// The information box titled "Data Manager": the translated Key, ".", a line break and Why.
void ShowDataManagerMessage(const QString& key, const QString& why);
// Tells the player that a record that could not be read was set aside (Text says whose), and,
// with KeptCopy, where the file as it was is kept.
void ShowDamagedRecordMessage(const QString& text, const QString& keptCopy);

// The averages reset of a record: its career totals, bests and averages to 0, and its trophies and
// matches lost too when TrophiesToo is set.
void ResetAverageFields(PlayerRecord& player, bool trophiesToo);

// A blank record that holds the default name of roster slot Slot at that number.
PlayerRecord DefaultRosterRecord(int slot);

}  // namespace players
