// Saving a player's two records, the name checks, the repair of a damaged player file and the
// load of the extension record.
#include "common/GameState.h"
#include "language/Language.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

using namespace players;

namespace {

// The text form of a tagged value, as the old record layout's list texts are moved over.
QString TextForm(const Tagged& value)
{
    switch (value.type) {
    case Tagged::Empty: return {};
    case Tagged::Text: return value.text;
    case Tagged::Bool: return value.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString::number(value.number, 'g', 9);
    }
}

// Writes the repair copy of a player file: every readable record, numbered from 1 in its new
// order (the roster slots 1..10 of an opponents' file keep their places, an unreadable one getting
// its default record), with the extension record of each beside it. Returns false when a write
// failed; the copies are then incomplete.
bool WriteRepairCopy(const QString& fileName, const QString& copyName, const QString& extensionCopyName)
{
    platform::RecordFile source(PlayerFilePath(fileName), records::kPlayerSlotLength);
    platform::RecordFile copy(PlayerFilePath(copyName), records::kPlayerSlotLength);
    if (!source.Open() || !copy.Open()) return false;

    const QString extensionName = ExtensionFileFor(fileName);
    const bool moveExtensions = platform::FileExists(PlayerFilePath(extensionName));
    platform::RecordFile extensions(PlayerFilePath(extensionName), records::kExtensionSlotLength);
    platform::RecordFile extensionCopy(PlayerFilePath(extensionCopyName), records::kExtensionSlotLength);
    if (moveExtensions && (!extensions.Open() || !extensionCopy.Open())) return false;

    const bool roster = IsRosterFile(fileName);
    const qint64 count = source.RecordCount();
    qint64 kept = 0;
    for (qint64 i = 1; i <= count; ++i) {
        PlayerRecord record;
        if (!ReadPlayerSlot(source, i, record)) {
            if (!roster || i > 10) continue;
            record = DefaultRosterRecord(static_cast<int>(i));
        }
        ++kept;
        record.RecordNumber = static_cast<int16_t>(kept);
        if (!WritePlayerSlot(copy, kept, record)) return false;
        if (!moveExtensions || i > extensions.RecordCount()) continue;
        bool ok = false;
        const QByteArray bytes = extensions.Read(i, &ok);
        if (!ok || !extensionCopy.Write(kept, bytes)) return false;
    }
    // A roster cut short gets the default records of the slots it lacks.
    for (qint64 i = kept + 1; roster && i <= 10; ++i)
        if (!WritePlayerSlot(copy, i, DefaultRosterRecord(static_cast<int>(i)))) return false;
    return true;
}

// Copies a damaged player file and its extension file beside them, as "cmu.dat.damaged" and
// "cmu2.dat.damaged" (a number is added when such copies are there already). Returns the path of
// the player file's copy, or "" when a copy could not be made (then none is left behind).
QString KeepDamagedFiles(const QString& fileName)
{
    const QString source = platform::ResolvePath(PlayerFilePath(fileName));
    const QString extensionSource = platform::ResolvePath(PlayerFilePath(ExtensionFileFor(fileName)));
    const bool withExtension = QFileInfo(extensionSource).isFile();
    for (int n = 1; n < 1000; ++n) {
        const QString suffix = QStringLiteral(".damaged") + (n == 1 ? QString() : QString::number(n));
        const QString target = source + suffix;
        const QString extensionTarget = extensionSource + suffix;
        if (QFileInfo::exists(target) || QFileInfo::exists(extensionTarget)) continue;
        if (!QFile::copy(source, target)) return {};
        if (withExtension && !QFile::copy(extensionSource, extensionTarget)) {
            QFile::remove(target);
            return {};
        }
        return target;
    }
    return {};
}

}  // namespace

void players::ResetAverageFields(PlayerRecord& player, bool trophiesToo)
{
    player.GamesPlayed = 0;
    player.Wins = 0;
    player.Losses = 0;
    player.AvgMarginOfVictory = 0;
    player.AvgMarginOfDefeat = 0;
    player.Skunks = 0;
    player.Skunked = 0;
    player.HandsCounted = 0;
    player.CribsCounted = 0;
    player.HandAvg = 0;
    player.CribAvg = 0;
    player.BestHand = 0;
    player.BestCrib = 0;
    player.AvgPointsPegging = Tagged::int16(0);
    player.AvgPointsLostPegging = Tagged::int16(0);
    player.CurrentWins = Tagged::int16(0);
    player.CurrentLosses = Tagged::int16(0);
    if (trophiesToo) {
        player.Trophies = 0;
        player.MatchesLost = 0;
    }
}

void SavePlayerRecord(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& fileName,
                      const QString& extensionFileName, bool resetAverages, bool resetTrophies)
{
    if (player.Name.isEmpty()) return;
    if (fileName == QLatin1String("cmc.dat") && ComputerPlayer.Name != HumanPlayer.Game.OpponentName) return;

    AccumulateGameStats(player, counters);
    if (resetAverages) players::ResetAverageFields(player, resetTrophies);
    const bool capturing = ComputerPlayer.Name == HumanPlayer.Game.OpponentName;
    CaptureGameState(player);

    // A record that keeps no game is written without one; in memory it keeps its opponent, so the
    // opponent's own record goes on being saved.
    PlayerRecord written = player;
    if (capturing && player.Game.SaveOnExit == 0) {
        written.Game.GameStage = 0;
        written.Game.MugginsState = Tagged::int16(0);
        written.Game.OpponentName.clear();
    }

    const QString path = PlayerFilePath(fileName);
    platform::SetNormalAttributes(path);
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (!file.Open()) {
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), file.ErrorString());
        return;
    }
    if (player.RecordNumber <= 0) {
        if (file.RecordCount() >= 0x7FFF) {
            ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), path);
            return;
        }
        player.RecordNumber = static_cast<int16_t>(file.RecordCount() + 1);
        written.RecordNumber = player.RecordNumber;
    }
    const QByteArray bytes = records::EncodePlayerRecord(written);
    if (bytes.size() > records::kPlayerSlotLength || !file.Write(player.RecordNumber, bytes)) {
        const QString why = bytes.size() > records::kPlayerSlotLength
                                ? Translate(QStringLiteral("The record of %1 is too long for the file.")).arg(player.Name)
                                : file.ErrorString();
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), why);
    }
    file.Close();

    const QString extensionPath = PlayerFilePath(extensionFileName);
    platform::SetNormalAttributes(extensionPath);
    platform::RecordFile extensionFile(extensionPath, records::kExtensionSlotLength);
    if (!extensionFile.Open()) {
        // The file holds every other player's extension record too: it is left as it is.
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), extensionFile.ErrorString());
        return;
    }
    extension.WinsAgainst = extension.WinsAgainst.left(records::kListTextWidth);
    extension.LossesAgainst = extension.LossesAgainst.left(records::kListTextWidth);
    extension.SpareText3 = extension.SpareText3.left(records::kListTextWidth);
    extension.SpareText4 = extension.SpareText4.left(records::kListTextWidth);
    if (resetAverages) {
        extension.BestPointsPegging = 0;
        const QString blank = records::FixedText({});
        extension.WinsAgainst = extension.LossesAgainst = extension.SpareText3 = extension.SpareText4 = blank;
    }
    if (!WriteExtensionSlot(extensionFile, player.RecordNumber, extension))
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), extensionFile.ErrorString());
}

bool IsComputerOpponentName(const QString& name)
{
    const QString key = name.toUpper();
    for (int slot = 1; slot <= 10; ++slot)
        if (key == ComputerOpponentName(slot).toUpper()) return true;
    return false;
}

bool HumanNameExists(const QString& name)
{
    const QString key = name.toUpper();
    if (key == HumanPlayer.Name.toUpper()) return false;
    platform::RecordFile file(PlayerFilePath(QStringLiteral("cmu.dat")), records::kPlayerSlotLength);
    if (!file.Open()) {
        ShowDataManagerMessage(QStringLiteral("Unable to Open strDataFileName"), file.ErrorString());
        return false;
    }
    const qint64 count = file.RecordCount();
    for (qint64 n = 1; n <= count; ++n) {
        PlayerRecord record;
        if (ReadPlayerSlot(file, n, record) && record.Name.trimmed().toUpper() == key) return true;
    }
    return false;
}

QString PlayerNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty()) return Translate(QStringLiteral("Please enter a name."));
    if (name.size() > kMaxPlayerNameLength)
        return Translate(QStringLiteral("A name may be at most %1 characters long.")).arg(kMaxPlayerNameLength);
    for (const char32_t c : name.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // A control character (a line feed, a tab) would break the lists and files that show the
        // name; it is named by its code, since it cannot be shown.
        if (QChar::category(c) == QChar::Other_Control)
            return Translate(QStringLiteral("A name may not hold the character %1."))
                .arg(QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper());
        if (platform::FromCp1252(platform::ToCp1252(character)) != character)
            return Translate(QStringLiteral("A name may not hold the character %1.")).arg(character);
    }
    return {};
}

bool RepairDataFile(const QString& fileName, QString* keptCopy)
{
    const QString copyName = QStringLiteral("Temp_") + fileName;
    const QString extensionCopyName = QStringLiteral("Temp_") + ExtensionFileFor(fileName);
    for (const QString& name : {copyName, extensionCopyName}) {
        const QString path = platform::ResolvePath(PlayerFilePath(name));
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            platform::MsgBox(QStringLiteral("Please delete file: \"") + path + u'"', platform::vbInformation,
                             QStringLiteral("File Manager"));
            return false;
        }
    }
    // What the repair drops is kept: the files as they are now go beside them first.
    const QString kept = KeepDamagedFiles(fileName);
    if (kept.isEmpty()) {
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"),
                               PlayerFilePath(fileName) + QStringLiteral(".damaged"));
        return false;
    }
    if (keptCopy) *keptCopy = kept;
    const bool complete = WriteRepairCopy(fileName, copyName, extensionCopyName);
    const QString extensionCopy = PlayerFilePath(extensionCopyName);
    // The old files stay until both copies are whole.
    if (!complete || !platform::ReplaceFile(PlayerFilePath(copyName), PlayerFilePath(fileName))) {
        QFile::remove(platform::ResolvePath(PlayerFilePath(copyName)));
        QFile::remove(platform::ResolvePath(extensionCopy));
        ShowDataManagerMessage(QStringLiteral("Not able to Create strDataFileName"), PlayerFilePath(fileName));
        return false;
    }
    if (platform::FileExists(extensionCopy))
        platform::ReplaceFile(extensionCopy, PlayerFilePath(ExtensionFileFor(fileName)));
    return true;
}

void LoadExtensionRecord(const QString& extensionFileName, int16_t recordNumber, PlayerRecord& player,
                         ExtensionRecord& extension)
{
    const QString path = PlayerFilePath(extensionFileName);
    if (QFileInfo::exists(platform::ResolvePath(path)) && recordNumber > 0) {
        platform::RecordFile file(path, records::kExtensionSlotLength);
        // A file that cannot be read keeps every player's extension record: the read is skipped.
        if (!file.Open() || !ReadExtensionSlot(file, recordNumber, extension))
            ShowDataManagerMessage(QStringLiteral("Unable to Open strDataFileName"), file.ErrorString());
        return;
    }
    extension.WinsAgainst = records::FixedText(TextForm(player.Language));
    extension.LossesAgainst = records::FixedText(TextForm(player.LegacyText2));
    extension.SpareText3 = records::FixedText(TextForm(player.LegacyText3));
    extension.SpareText4 = records::FixedText(TextForm(player.ShowScoreBesideBoard));
    extension.DifficultyLevel = 0;
    extension.AllowReDeal = 0;
    extension.ShowKeyShortcuts = 0;
    extension.NoOpponentCheer = 0;
    extension.MiscountOdds = 2;
    extension.BackgroundMusicName = QStringLiteral("(none)");
    extension.SoundSetSelection.clear();
    player.Language = Tagged::int16(0);
    player.LegacyText2 = Tagged::int16(0);
    player.LegacyText3 = Tagged::boolean(false);
    player.ShowScoreBesideBoard = Tagged::boolean(false);
}
