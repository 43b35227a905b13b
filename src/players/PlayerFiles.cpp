// Finding, creating, listing and freeing players, and the names of the computer opponents.
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QFileInfo>
#include <QListWidget>
#include <algorithm>
#include <array>

using namespace players;

namespace {

const std::array<const char*, 10> kDefaultOpponents = {"Brannock",   "Tobiah Reeve", "The Godfather", "Marta Quell",
                                                       "Velourian",  "Dr. Evil",     "Dunstan Ivey",  "King Nobs",
                                                       "Turkey Man", "Special K"};

// A name as a list row shows it: a control character (from a hand-edited file) would split the
// row's columns or lines, so each shows as the replacement mark, which the desktop's fonts have.
QString VisibleName(const QString& name)
{
    QString shown;
    for (const char32_t c : name.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control) shown += QChar(QChar::ReplacementCharacter);
        else shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

// The defaults of a new player on top of a blank record; the extension keeps the previous
// player's table options.
void MakeNewPlayer(PlayerRecord& player, ExtensionRecord& extension, const QString& name, int16_t recordNumber)
{
    player.Name = name;
    player.RecordNumber = recordNumber;
    player.Game.SaveOnExit = kTrue;
    player.Game.PadVisible = Tagged::boolean(true);
    player.Game.MugginsState = Tagged::int16(0);
    player.GameSpeed = Tagged::int16(0);
    player.ShowMyStars = Tagged::boolean(true);
    player.MugginsDuringCount = Tagged::boolean(false);
    // The four list texts come from the blank record's old-layout members, which are empty.
    extension.WinsAgainst = records::FixedText(player.Language.text);
    extension.LossesAgainst = records::FixedText(player.LegacyText2.text);
    extension.SpareText3 = records::FixedText(player.LegacyText3.text);
    extension.SpareText4 = records::FixedText(player.ShowScoreBesideBoard.text);
    player.Language = Tagged::int16(0);
    player.LegacyText2 = Tagged::int16(0);
    player.LegacyText3 = Tagged::boolean(false);
    player.ShowScoreBesideBoard = Tagged::boolean(false);
    extension.DifficultyLevel = 0;
    extension.AllowReDeal = 0;
    extension.ShowKeyShortcuts = 0;
    extension.NoOpponentCheer = 0;
    extension.MiscountOdds = 2;
    extension.StretchCardsSaved = 0;
    extension.BestPointsPegging = 0;
}

// The roster always has its ten slots: an empty file, or one cut short, gets the default record of
// every slot it lacks, and of a last slot cut short that holds no name. (One that cannot be read is
// left to the repair, which keeps a copy.) False when the file cannot be opened.
bool FillComputerRoster(platform::RecordFile& file, const QString& path)
{
    if (QFileInfo(platform::ResolvePath(path)).size() > 0) platform::SetNormalAttributes(path);
    if (!file.Open()) return false;
    const qint64 count = file.RecordCount();
    const qint64 whole = QFileInfo(platform::ResolvePath(path)).size() / records::kPlayerSlotLength;
    for (int i = static_cast<int>(whole) + 1; i <= 10; ++i) {
        PlayerRecord record;
        if (i <= count && (!ReadPlayerSlot(file, i, record) || !record.Name.isEmpty())) continue;
        WritePlayerSlot(file, i, DefaultRosterRecord(i));
    }
    return true;
}

}  // namespace

QString DefaultOpponentName(int slot)
{
    if (slot < 1 || slot > 10) return {};
    return QString::fromLatin1(kDefaultOpponents[static_cast<size_t>(slot - 1)]);
}

void LoadOrCreatePlayer(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& name,
                        const QString& fileName, const QString& extensionFileName)
{
    QString wanted = name;
    // A record that holds only the name it is about to be loaded by (never loaded, never placed) has
    // nothing to save: written, it would stand in the file as a second player of that name.
    const bool shell = player.RecordNumber == 0 && player.Name == name;
    // Loaded again under the name it holds (the remembered player at start-up), the player has a
    // record in the file; a name chosen anew may have none.
    const bool reloading = wanted.isEmpty() || shell;
    if (reloading) {
        if (wanted.isEmpty()) wanted = player.Name;
    } else {
        if (player.Name == HumanPlayer.Name && frmCrib) Pad().Save(true);
        SavePlayerRecord(player, counters, extension, fileName, extensionFileName, false, false);
    }
    player = PlayerRecord{};
    // An opponent is looked for in a roster with all its slots: in one cut short it would take the
    // first free slot (and that slot's strength), and the slot it left would get its name again.
    if (fileName.compare(QLatin1String("cmc.dat"), Qt::CaseInsensitive) == 0) {
        platform::RecordFile roster(PlayerFilePath(fileName), records::kPlayerSlotLength);
        FillComputerRoster(roster, PlayerFilePath(fileName));
    }

    // A record that cannot be read sends the file to the repair, after which the name is looked
    // for again: a player whose record moved up is found at its new place. When the repair cannot
    // be done the search goes on past the unreadable records, which stay as they are.
    const QString key = wanted.toUpper();
    bool repaired = false;
    bool repairFailed = false;
    QString keptCopy;
    qint64 count = 0;
    qint64 firstFree = 0;
    for (;;) {
        platform::RecordFile file(PlayerFilePath(fileName), records::kPlayerSlotLength);
        if (!file.Open()) {
            ShowDataManagerMessage(QStringLiteral("Unable to Create strDataFileName"), file.ErrorString());
            return;
        }
        count = file.RecordCount();
        firstFree = 0;
        bool damaged = false;
        for (qint64 j = 1; j <= count; ++j) {
            PlayerRecord record;
            if (!ReadPlayerSlot(file, j, record)) {
                if (repaired) continue;
                damaged = true;
                break;
            }
            if (record.Name.toUpper() == key) {
                player = std::move(record);
                player.Name = wanted;
                player.RecordNumber = static_cast<int16_t>(j);
                file.Close();
                LoadExtensionRecord(extensionFileName, player.RecordNumber, player, extension);
                if (repaired && !repairFailed)
                    ShowDamagedRecordMessage(
                        Translate(QStringLiteral("A damaged record in the player file %1 could not be read and was set aside."))
                            .arg(PlayerFilePath(fileName)),
                        keptCopy);
                return;
            }
            if (record.Name.isEmpty() && firstFree == 0) firstFree = j;
        }
        file.Close();
        if (!damaged) break;
        repaired = true;
        repairFailed = !RepairDataFile(fileName, &keptCopy);
    }
    MakeNewPlayer(player, extension, wanted, static_cast<int16_t>(firstFree ? firstFree : count + 1));
    if (!repaired) return;
    // A player loaded again without being found lost its own record, and is told it starts anew.
    // A name chosen anew lost nothing: the record set aside was another one.
    if (reloading)
        ShowDamagedRecordMessage(
            Translate(QStringLiteral("The record of %1 was damaged and could not be read: %1 starts as a new player."))
                .arg(wanted),
            repairFailed ? QString() : keptCopy);
    else if (!repairFailed)
        ShowDamagedRecordMessage(
            Translate(QStringLiteral("Another record of the player file %1 was damaged and could not be read: it was set aside."))
                .arg(PlayerFilePath(fileName)),
            keptCopy);
}

void SaveComputerOpponent()
{
    ComputerPlayer.Game.SaveOnExit = kTrue;
    if (ComputerPlayer.Name == HumanPlayer.Game.OpponentName)
        SavePlayerRecord(ComputerPlayer, ComputerCounters, ComputerExtension, ComputerFile,
                         QStringLiteral("cmc2.dat"), false, false);
}

void ListPlayers(QListWidget& list, std::vector<QString>& fullNames)
{
    list.clear();
    fullNames.clear();
    list.setSortingEnabled(false);
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"),
                     false, false);
    platform::RecordFile file(PlayerFilePath(QStringLiteral("cmu.dat")), records::kPlayerSlotLength);
    if (!file.Open()) {
        ShowDataManagerMessage(QStringLiteral("Unable to Open strDataFileName"), file.ErrorString());
        return;
    }
    struct Row {
        QString text;
        int index;
    };
    std::vector<Row> rows;
    const qint64 count = file.RecordCount();
    for (qint64 n = 1; n <= count; ++n) {
        PlayerRecord record;
        if (!ReadPlayerSlot(file, n, record) || record.Name.trimmed().isEmpty()) continue;
        // Hand-edited tallies may give a ratio beyond any int: it stops at the limit.
        const int ratio = record.GamesPlayed <= 0
                              ? 0
                              : platform::SaturateToInt(platform::RoundHalfEven(static_cast<double>(record.Wins) /
                                                                                record.GamesPlayed * 100));
        const QString tab = QStringLiteral("\t");
        const int k = static_cast<int>(fullNames.size());
        rows.push_back({VisibleName(record.Name.left(23)) + tab + QString::number(record.Wins) + tab +
                            QString::number(record.Losses) + tab + QString::number(ratio) + QStringLiteral(" %"),
                        k});
        fullNames.push_back(record.Name);
    }
    // Alphabetical without regard to letter case ("alice" before "Bob").
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int order = a.text.compare(b.text, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.text < b.text;
    });
    for (const Row& r : rows) {
        auto* item = new QListWidgetItem(r.text);
        item->setData(Qt::UserRole, r.index);
        list.addItem(item);
    }
}

QString BlankPlayerRecord(const QString& name, const QString& fileName)
{
    platform::SetNormalAttributes(PlayerFilePath(fileName));
    platform::RecordFile file(PlayerFilePath(fileName), records::kPlayerSlotLength);
    if (!file.Open()) return Translate(QStringLiteral("Unable to Open strDataFileName")) + u'.' + file.ErrorString();
    const qint64 count = file.RecordCount();
    for (qint64 n = 1; n <= count; ++n) {
        PlayerRecord record;
        if (!ReadPlayerSlot(file, n, record) || record.Name != name) continue;
        record.Name.clear();
        record.RecordNumber = static_cast<int16_t>(n);
        if (!WritePlayerSlot(file, n, record))
            return Translate(QStringLiteral("Unable to Open strDataFileName")) + u'.' + file.ErrorString();
        return {};
    }
    return Translate(QStringLiteral("User Not Found")) + u'.';
}

QString ReadComputerRosterName(int slot)
{
    const QString path = PlayerFilePath(QStringLiteral("cmc.dat"));
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (!FillComputerRoster(file, path)) return {};
    PlayerRecord record;
    if (slot < 1 || slot > file.RecordCount() || !ReadPlayerSlot(file, slot, record)) return {};
    return record.Name;
}

QString ComputerOpponentName(int slot)
{
    const QString name = ReadComputerRosterName(slot);
    if (!name.isEmpty()) return name;
    if (slot >= 1 && slot <= 10) return Translate(DefaultOpponentName(slot));
    return QStringLiteral("Odran Velk");
}
