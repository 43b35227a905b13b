// The statistics leader lists, the per-opponent tallies and the trophy standing.
#include "players/StatLists.h"

#include "language/Language.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace stats {

namespace {

// Carriage return that separates the entries of an opponent tally text; each entry is written as
// CR, name, "=", count.
const QChar kCr = QLatin1Char('\r');

// A tagged value as the lists show it: numbers in their shortest form, an empty value as "".
QString TaggedText(const Tagged& value)
{
    // Int16 and Int32 values print with no decimals through long long; any other numeric type
    // falls to the default with up to 15 significant digits.
    switch (value.type) {
    case Tagged::Empty: return {};
    case Tagged::Text: return value.text;
    case Tagged::Bool: return value.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Tagged::Int16:
    case Tagged::Int32: return QString::number(static_cast<long long>(value.number));
    case Tagged::Single: return platform::FormatSingle(static_cast<float>(value.number));
    default: return QString::number(value.number, 'g', 15);
    }
}

// The count of a tally entry: the leading number after its "=", rounded to a whole number.
double EntryCount(const QString& afterEquals)
{
    return platform::RoundHalfEven(platform::LeadingNumber(afterEquals));
}

}  // namespace

const std::array<QString, kListCount>& ListKeys()
{
    // Built once on first use; its order must match the ListNumber enum, since a list's index is
    // also the index of its key here.
    static const std::array<QString, kListCount> keys = {
        QStringLiteral("Trophies"),           QStringLiteral("Wins"),
        QStringLiteral("Losses"),             QStringLiteral("Win Avg"),
        QStringLiteral("Skunks"),             QStringLiteral("Skunked"),
        QStringLiteral("Best Hand"),          QStringLiteral("Hand Avg"),
        QStringLiteral("Best Crib"),          QStringLiteral("Crib Avg"),
        QStringLiteral("Total Games"),        QStringLiteral("Avg Points Pegging"),
        QStringLiteral("Avg Points Lost Pegging"), QStringLiteral("Best Points Pegging"),
        QStringLiteral("Avg Margin of Victory"),   QStringLiteral("Avg Margin of Defeat"),
        QStringLiteral("Current Wins"),       QStringLiteral("Current Losses"),
        QStringLiteral("Current Win Avg"),    QStringLiteral("Wins Against"),
        QStringLiteral("Losses Against")};
    return keys;
}

int ListForCaption(const QString& caption)
{
    // Compares each key after translation, so a caption in the current language finds its list;
    // the first match wins.
    for (int k = 0; k < kListCount; ++k)
        if (Translate(ListKeys()[static_cast<size_t>(k)]) == caption) return k;
    return -1;
}

int WinPercentage(double wins, double losses)
{
    const double games = wins + losses;
    // Two zero counts return 0 instead of dividing by zero; wins 3 and losses 1 give 3 / 4 x 100 =
    // 75.
    if (games == 0) return 0;
    return platform::SaturateToInt(platform::RoundHalfEven(wins / games * 100));
}

QString FormatTwoPlaces(double value, const QString& separator)
{
    const QString point = separator.isEmpty() ? QLocale().decimalPoint() : separator;
    // An infinite or NaN value prints as "0" plus the separator and never reaches the digit
    // arithmetic.
    if (!std::isfinite(value)) return QStringLiteral("0") + point;
    // Hundredths rounded half away from zero, as the format rounds.
    const double hundredths = std::round(std::fabs(value) * 100);
    const double whole = std::floor(hundredths / 100);
    // For 5.256 the hundredths are 526, the whole part 5 and the fraction 26, giving "5.26"; for
    // 5.5 the fraction 50 becomes "50", then "5" after the chop below.
    int fraction = static_cast<int>(hundredths - whole * 100);
    QString digits;
    if (fraction != 0) {
        digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    }
    // The sign comes from the rounded hundredths, so -0.004 prints "0." and not "-0.".
    const QString sign = value < 0 && hundredths != 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole, 'f', 0) + point + digits;
}

double ShownNumber(const QString& displayText)
{
    QString text = displayText;
    const QString point = QLocale().decimalPoint();
    // With a comma locale, "5,26" becomes "5.26" so that LeadingNumber reads the decimals.
    if (point != QLatin1String(".")) text.replace(point, QStringLiteral("."));
    return platform::LeadingNumber(text);
}

namespace {

// A decimal separator of either kind left alone at the end of a shown value ("5." or "5,") goes.
QString WithoutTrailingSeparator(const QString& displayText)
{
    QString shown = displayText;
    if (shown.endsWith(QLatin1Char('.')) || shown.endsWith(QLatin1Char(','))) shown.chop(1);
    return shown;
}

// The order value of a row; a value that is no number sorts last.
float OrderOf(const StatEntry& e)
{
    // Mapping NaN to minus infinity keeps the > comparison in SortStatLists a strict weak
    // ordering; a NaN would otherwise compare equal to every value.
    return std::isnan(e.SortValue) ? -std::numeric_limits<float>::infinity() : e.SortValue;
}

}  // namespace

void InsertSorted(const QString& playerName, const QString& displayText, float sortValue, std::vector<StatEntry>& list,
                  int count)
{
    // A negative count is treated as an empty list.
    const auto n = static_cast<ptrdiff_t>(std::max(count, 0));
    // Rows past Count are dropped and one free row is left at the end for the shift below.
    list.resize(static_cast<size_t>(n) + 1);
    // The rows are in order, largest first: the place is found by halving, and the rows after it
    // move up one place without copying their texts.
    const auto first = list.begin();
    // The first row whose value is not greater than the new one: for values 9, 7, 7, 3 and a new 7
    // the place is index 1, ahead of both 7s.
    const auto place = std::partition_point(first, first + n, [&](const StatEntry& e) { return e.SortValue > sortValue; });
    // Shifts the rows from the place to Count one step right, into the free last row.
    std::move_backward(place, first + n, first + n + 1);
    const auto i = static_cast<size_t>(place - first);
    list[i] = StatEntry{playerName, WithoutTrailingSeparator(displayText), sortValue};
}

void AddPlayerToStatLists(const PlayerRecord& r, const QString& rowName, int bestPointsPegging)
{
    // Each row goes at the end of its list; SortStatLists puts the lists in order once every
    // player is in.
    const auto n = static_cast<size_t>(std::max<int>(StatPlayerCount, 0));
    auto insert = [&](int list, const QString& text, double value) {
        auto& rows = StatLists[static_cast<size_t>(list)];
        rows.resize(n + 1);
        rows[n] = StatEntry{rowName, WithoutTrailingSeparator(text), static_cast<float>(value)};
    };
    const QString points = QStringLiteral("  ") + Translate(QStringLiteral("points"));
    const int winAvg = WinPercentage(r.Wins, r.Losses);
    const double pegging = r.AvgPointsPegging.toDouble();
    const double peggingLost = r.AvgPointsLostPegging.toDouble();
    const double currentWins = r.CurrentWins.toDouble();
    const double currentLosses = r.CurrentLosses.toDouble();
    const int currentAvg = WinPercentage(currentWins, currentLosses);
    // Summed in 64 bits so that two large 32-bit totals cannot overflow.
    const qint64 totalGames = static_cast<qint64>(r.Wins) + r.Losses;

    // Only lists kTrophies to kCurrentWinAvg get a row; the two opponent tally lists are filled by
    // ParseOpponentList.
    insert(kTrophies, QString::number(r.Trophies), r.Trophies);
    insert(kWins, QString::number(r.Wins), r.Wins);
    insert(kLosses, QString::number(r.Losses), r.Losses);
    insert(kWinAvg, QString::number(winAvg) + QStringLiteral(" %"), winAvg);
    insert(kSkunks, platform::FormatSingle(r.Skunks), r.Skunks);
    insert(kSkunked, platform::FormatSingle(r.Skunked), r.Skunked);
    insert(kBestHand, QString::number(r.BestHand) + points, r.BestHand);
    insert(kHandAvg, FormatTwoPlaces(r.HandAvg), r.HandAvg);
    insert(kBestCrib, QString::number(r.BestCrib) + points, r.BestCrib);
    insert(kCribAvg, FormatTwoPlaces(r.CribAvg), r.CribAvg);
    insert(kTotalGames, QString::number(totalGames), static_cast<double>(totalGames));
    insert(kAvgPointsPegging, FormatTwoPlaces(pegging), pegging);
    insert(kAvgPointsLostPegging, FormatTwoPlaces(peggingLost), peggingLost);
    insert(kBestPointsPegging, QString::number(bestPointsPegging), bestPointsPegging);
    insert(kAvgMarginOfVictory, FormatTwoPlaces(r.AvgMarginOfVictory), r.AvgMarginOfVictory);
    insert(kAvgMarginOfDefeat, FormatTwoPlaces(r.AvgMarginOfDefeat), r.AvgMarginOfDefeat);
    insert(kCurrentWins, TaggedText(r.CurrentWins), currentWins);
    insert(kCurrentLosses, TaggedText(r.CurrentLosses), currentLosses);
    insert(kCurrentWinAvg, QString::number(currentAvg) + QStringLiteral(" %"), currentAvg);
    // The count stops at 32767; once there, each further player's rows are written over the same
    // last row.
    if (StatPlayerCount < 0x7FFF) ++StatPlayerCount;
}

void SortStatLists()
{
    // The order InsertSorted gives row by row: largest first, and among equal values the row added
    // last first. Sorting the rows in reverse order of their arrival, keeping ties as they stand,
    // gives the same lists without moving every row once per newcomer.
    for (int k = 0; k <= kCurrentWinAvg; ++k) {
        auto& rows = StatLists[static_cast<size_t>(k)];
        // Sorts only the rows that were counted, and never past the list's real length.
        const auto n = static_cast<ptrdiff_t>(std::min<size_t>(std::max<int>(StatPlayerCount, 0), rows.size()));
        // Players A then B, both with 5, would come out as B, A from InsertSorted; after the
        // reversal the stable sort keeps B before A.
        std::reverse(rows.begin(), rows.begin() + n);
        std::stable_sort(rows.begin(), rows.begin() + n,
                         [](const StatEntry& a, const StatEntry& b) { return OrderOf(a) > OrderOf(b); });
    }
}

void ParseOpponentList(QString listText, std::vector<StatEntry>& list)
{
    // NUL characters count as entry separators too.
    listText.replace(QChar(0), kCr);
    // The first character is dropped because the text begins with a separator.
    QString rest = listText.mid(1);
    size_t m = 0;
    while (!rest.isEmpty()) {
        const qsizetype cr = rest.indexOf(kCr);
        const QString entry = cr < 0 ? rest : rest.left(cr);
        rest = cr < 0 ? QString() : rest.mid(cr + 1);
        // The last "=" splits, so a name that itself contains "=" is kept whole.
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString name = entry.left(equals);
        const double count = EntryCount(entry.mid(equals + 1));
        // The negated test also leaves out a count that is NaN.
        if (name.isEmpty() || !(count > 0)) continue;
        // Rows are placed from index 0 on; the list grows only as far as the entries parsed so
        // far.
        list.resize(std::max(list.size(), m + 1));
        size_t j = m;
        for (size_t k = 0; k < m; ++k) {
            const StatEntry& e = list[k];
            // The first row with a smaller count, or an equal count and a name not before the new
            // one. For "Bo=2", "Al=2", "Cy=5": Bo; then Al goes before Bo; then Cy goes first,
            // giving Cy, Al, Bo.
            if (e.SortValue < count || (e.SortValue == static_cast<float>(count) && e.PlayerName >= name)) {
                j = k;
                break;
            }
        }
        for (size_t k = m; k > j; --k) list[k] = list[k - 1];
        list[j] = StatEntry{name, QString::number(count, 'f', 0), static_cast<float>(count)};
        ++m;
    }
}

int TrophyStandingFromList(const std::vector<StatEntry>& trophies, int count, int trophiesWanted)
{
    // The distinct counts, largest first, with the wanted count among them.
    std::set<double, std::greater<>> counts;
    const int rows = std::min<int>(count, static_cast<int>(trophies.size()));
    for (int k = 0; k < rows; ++k) {
        if (trophies[static_cast<size_t>(k)].PlayerName.isEmpty()) continue;
        // Reads the shown text, not SortValue, so counts that show alike count as one.
        counts.insert(ShownNumber(trophies[static_cast<size_t>(k)].DisplayText));
    }
    // A list with no named rows gives the lowest standing, 10.
    if (counts.empty()) return 10;
    // The set drops the wanted count when it is already present, so it is never counted twice.
    counts.insert(trophiesWanted);
    const auto rank = std::distance(counts.begin(), counts.find(trophiesWanted)) + 1;
    // Counts {12, 8, 5} with 8 wanted give rank 2 and 1 / 3 x 10 = 3.33, which rounds to 3; a
    // wanted 20 gives 0. Because rank - 1 is below the set size, a non-empty list never yields 10.
    const double index = static_cast<double>(rank - 1) / static_cast<double>(counts.size()) * 10;
    return std::clamp(platform::SaturateToInt(platform::RoundHalfEven(index)), 0, 10);
}

std::vector<int> DenseRanks(const std::vector<StatEntry>& list)
{
    // Blank rows keep rank 0.
    std::vector<int> ranks(list.size(), 0);
    int rank = 0;
    double opened = 0;
    for (size_t k = 0; k < list.size(); ++k) {
        if (list[k].PlayerName.isEmpty()) continue;
        const double value = ShownNumber(list[k].DisplayText);
        // The first row shown opens rank 1 even when a blank row stands before it.
        if (rank == 0 || value != opened) {
            ++rank;
            opened = value;
        }
        // Shown values 9, 7, 7, 3 get ranks 1, 2, 2, 3.
        ranks[k] = rank;
    }
    return ranks;
}

double BarLength(float sortValue, float maxValue, double room)
{
    constexpr double kStub = 15;
    // A largest value of 0 gives the stub, not a division by zero.
    if (maxValue == 0) return kStub;
    const double length = static_cast<double>(sortValue) / maxValue * room;
    // The self-comparison is false only for NaN, which also gets the stub; value 5 of largest 20
    // over room 400 gives 100.
    return length < kStub || !(length == length) ? kStub : length;
}

QString FitOpponentList(const QString& text)
{
    const int width = records::kListTextWidth;
    QString fitted = text;
    if (fitted.size() > width) {
        // The character after the cut starts an entry (or ends the text): the cut is clean.
        const bool clean = fitted.at(width) == kCr;
        fitted.truncate(width);
        if (!clean) {
            const qsizetype lastEntry = fitted.lastIndexOf(kCr);
            // When the kept part holds no separator, the index is -1 and the text is cut to
            // nothing before the padding.
            fitted.truncate(std::max<qsizetype>(lastEntry, 0));
        }
    }
    return fitted.leftJustified(width, QLatin1Char(' '));
}

}  // namespace stats

using namespace stats;

void ClearStatLists()
{
    StatPlayerCount = 0;
    // Each list keeps a single default row, which the first added player overwrites at row 0.
    for (auto& list : StatLists) list.assign(1, StatEntry{});
}

void AddFileToStatLists(const QString& fileName, const QString& extensionFileName, PlayerRecord& player,
                        GameCounters& counters, ExtensionRecord& extension, bool saveFirst, bool isComputerFile)
{
    // Writes the records in memory to the file first, so that the lists read their latest figures.
    if (saveFirst) SavePlayerRecord(player, counters, extension, fileName, extensionFileName, false, false);
    platform::RecordFile file(players::PlayerFilePath(fileName), records::kPlayerSlotLength);
    if (!file.Open()) {
        players::ShowDataManagerMessage(QStringLiteral("Unable to Open strDataFileName"), file.ErrorString());
        return;
    }
    platform::RecordFile extensions(players::PlayerFilePath(extensionFileName), records::kExtensionSlotLength);
    // No extension file (or one that cannot be opened): every player's best pegging reads 0. The
    // file is not created by looking.
    const bool haveExtensions = platform::FileExists(players::PlayerFilePath(extensionFileName)) && extensions.Open();
    // Any file name containing "cmc.dat", in any case, is read to 10 records at most.
    const qint64 limit = fileName.contains(QLatin1String("cmc.dat"), Qt::CaseInsensitive) ? 10 : 999;
    const qint64 count = std::min(file.RecordCount(), limit);
    for (qint64 n = 1; n <= count; ++n) {
        // A record that cannot be read is passed over (the file stays as it is, for the repair);
        // the players after it are still listed.
        PlayerRecord record;
        if (!players::ReadPlayerSlot(file, n, record)) continue;
        ExtensionRecord ext;
        // Without a readable slot, ext keeps its default values.
        if (haveExtensions && n <= extensions.RecordCount()) players::ReadExtensionSlot(extensions, n, ext);
        // A record with a blank name is not listed.
        if (record.Name.trimmed().isEmpty()) continue;
        // Names from the computer opponents' file are shown translated.
        const QString rowName = isComputerFile ? Translate(record.Name, {}) : record.Name;
        AddPlayerToStatLists(record, rowName, ext.BestPointsPegging);
    }
}

void BuildStatLists(bool saveFirst)
{
    ClearStatLists();
    // The human file is read first; since later rows win ties, an opponent comes before a human
    // with an equal value.
    AddFileToStatLists(QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"), HumanPlayer, HumanCounters, HumanExtension,
                       saveFirst, false);
    AddFileToStatLists(QStringLiteral("cmc.dat"), QStringLiteral("cmc2.dat"), ComputerPlayer, ComputerCounters,
                       ComputerExtension, saveFirst, true);
    // Runs after both files are read; the opponent tally lists come afterwards because
    // SortStatLists stops at kCurrentWinAvg.
    SortStatLists();
    ParseOpponentList(HumanExtension.WinsAgainst, StatLists[kWinsAgainst]);
    ParseOpponentList(HumanExtension.LossesAgainst, StatLists[kLossesAgainst]);
}

int TrophyStandingIndex(int trophies, bool force)
{
    if (!force) {
        // Unless forced, difficulty levels 2 and 1 return a fixed standing without reading any
        // file.
        if (HumanExtension.DifficultyLevel == 2) return 0;
        if (HumanExtension.DifficultyLevel == 1) return 8;
    }
    // Rebuilds without saving, then ranks Trophies among the counts that were read.
    BuildStatLists(false);
    return TrophyStandingFromList(StatLists[kTrophies], StatPlayerCount, trophies);
}

QString IncrementOpponentCount(const QString& listText, const QString& name)
{
    // An entry with a count of 1 for an opponent not yet in the text.
    const QString added = QString(kCr) + name + QStringLiteral("=1");
    QString text = listText;
    text.replace(QChar(0), kCr);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    text = text.mid(first, last - first);
    // An empty tally becomes the new entry alone.
    if (text.isEmpty()) return added;
    const qsizetype doubleCr = text.indexOf(QStringLiteral("\r\r"));
    // Text from the first double separator on is dropped.
    if (doubleCr >= 0) text.truncate(doubleCr);
    // The leading separator and trailing "=" make the match cover a whole name only, ignoring
    // case: "Al" does not match inside "Sal=2" or "Alan=2".
    const qsizetype p = text.indexOf(QString(kCr) + name + QLatin1Char('='), 0, Qt::CaseInsensitive);
    // A text holding no "=" has no entries and is replaced by the new entry.
    if (p < 0) return text.contains(QLatin1Char('=')) ? text + added : added;
    const qsizetype next = text.indexOf(kCr, p + 1);
    const QString head = next < 0 ? text : text.left(next);
    const QString tail = next < 0 ? QString() : text.mid(next);
    const qsizetype equals = head.lastIndexOf(QLatin1Char('='));
    const double count = EntryCount(head.mid(equals + 1)) + 1;
    // "\rAl=2\rBo=1" with name "al" becomes "\rAl=3\rBo=1", keeping the stored spelling of the
    // name.
    return head.left(equals + 1) + QString::number(count, 'f', 0) + tail;
}
