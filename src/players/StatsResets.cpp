// The statistics resets of the records in use and of the computer opponents' files. Every record
// is written back where it was read, so a file whose records do not stand at their own numbers
// never has one record written over another.
#include "players/StatsResets.h"

#include "common/GameState.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QFileInfo>
#include <array>

using namespace players;

namespace {

bool EmptyOrMissing(const QString& path)
{
    const QFileInfo info(platform::ResolvePath(path));
    return !info.exists() || info.size() == 0;
}

// Creates a missing file empty; an existing one is left as it is.
void TouchFile(const QString& path, int slotLength)
{
    platform::RecordFile file(path, slotLength);
    file.Open();
}

void OnlineReset(PlayerRecord& r, bool trophiesToo)
{
    r.GamesPlayed = 0;
    r.AvgMarginOfVictory = 0;
    r.AvgMarginOfDefeat = 0;
    r.HandsCounted = 0;
    r.CribsCounted = 0;
    r.HandAvg = 0;
    r.CribAvg = 0;
    r.AvgPointsPegging = Tagged::int16(0);
    r.AvgPointsLostPegging = Tagged::int16(0);
    r.CurrentWins = Tagged::int16(0);
    r.CurrentLosses = Tagged::int16(0);
    if (trophiesToo) {
        r.Trophies = 0;
        r.MatchesLost = 0;
    }
}

}  // namespace

void ResetComputerStats(bool resetTrophies)
{
    const QString path = PlayerFilePath(QStringLiteral("cmc.dat"));
    platform::SetNormalAttributes(path);
    qint64 highest = 0;
    if (EmptyOrMissing(path)) {
        platform::RecordFile file(path, records::kPlayerSlotLength);
        if (!file.Open()) return;
    } else {
        platform::RecordFile file(path, records::kPlayerSlotLength);
        if (!file.Open()) return;
        std::array<bool, 11> met{};
        const qint64 count = file.RecordCount();
        for (qint64 p = 1; p <= count; ++p) {
            PlayerRecord record;
            if (!ReadPlayerSlot(file, p, record)) continue;
            if (record.RecordNumber == 0) continue;  // a position never written stays as it is
            const int slot = record.RecordNumber;
            if (p <= 10 && slot >= 1 && slot <= 10 && !met[static_cast<size_t>(slot)]) {
                met[static_cast<size_t>(slot)] = true;
                ResetAverageFields(record, resetTrophies);
            } else {
                record.Name.clear();  // not a roster record: its place becomes free
            }
            if (WritePlayerSlot(file, p, record)) highest = std::max(highest, p);
        }
    }

    const QString extensionPath = PlayerFilePath(QStringLiteral("cmc2.dat"));
    platform::SetNormalAttributes(extensionPath);
    if (EmptyOrMissing(extensionPath)) {
        TouchFile(extensionPath, records::kExtensionSlotLength);
        return;
    }
    platform::RecordFile extensions(extensionPath, records::kExtensionSlotLength);
    if (!extensions.Open()) return;
    const qint64 last = std::min(highest, extensions.RecordCount());
    const QString blank = records::FixedText({});
    for (qint64 i = 1; i <= last; ++i) {
        ExtensionRecord extension;
        if (!ReadExtensionSlot(extensions, i, extension)) continue;
        extension.BestPointsPegging = 0;
        extension.WinsAgainst = extension.LossesAgainst = extension.SpareText3 = extension.SpareText4 = blank;
        WriteExtensionSlot(extensions, i, extension);
    }
}

void ResetOnlineComputerStats(bool resetTrophies)
{
    const QString path = PlayerFilePath(QStringLiteral("cmo.dat"));
    platform::SetNormalAttributes(path);
    if (EmptyOrMissing(path)) {
        TouchFile(path, records::kPlayerSlotLength);
        return;
    }
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (!file.Open()) return;
    const qint64 count = file.RecordCount();
    for (qint64 p = 1; p <= count; ++p) {
        PlayerRecord record;
        if (!ReadPlayerSlot(file, p, record) || record.RecordNumber == 0) continue;
        OnlineReset(record, resetTrophies);
        WritePlayerSlot(file, p, record);
    }
}

void ResetMyAverages()
{
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"), true,
                     false);
}

void ResetAllAverages(bool online, bool resetTrophies)
{
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"), true,
                     resetTrophies);
    if (online) {
        // The on-line files get a reset copy of the opponent: the opponent in memory is saved
        // into the roster file again when the lists are rebuilt, and that file is left as it is.
        PlayerRecord opponent = ComputerPlayer;
        GameCounters counters = ComputerCounters;
        ExtensionRecord extension = ComputerExtension;
        SavePlayerRecord(opponent, counters, extension, QStringLiteral("cmo.dat"), QStringLiteral("cmo2.dat"), true,
                         resetTrophies);
        ResetOnlineComputerStats(resetTrophies);
    } else {
        SavePlayerRecord(ComputerPlayer, ComputerCounters, ComputerExtension, QStringLiteral("cmc.dat"),
                         QStringLiteral("cmc2.dat"), true, resetTrophies);
        ResetComputerStats(resetTrophies);
    }
}
