// The simulated tournament of the computer opponents, its results window rows and the trophy
// leaders.
#include "players/Tournament.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"
#include "players/frmScores.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tournament {

namespace {

// Multiplies the shared draw by Scale and floors it; with a draw below 1, DrawWhole(n + 1) gives a
// whole number from 0 to n, and DrawWhole(2) gives 0 or 1.
int DrawWhole(double scale)
{
    return static_cast<int>(std::floor(scale * platform::Rnd()));
}

int16_t Narrow16(double value)
{
    // Only a NaN fails value == value, so a NaN narrows to 0 instead of reaching the cast.
    if (!(value == value)) return 0;
    // Clamping first keeps out-of-range values from wrapping, and the cast then truncates toward
    // zero: 40000 gives 32767 and -3.7 gives -3.
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

int16_t Nearest16(double value)
{
    // Rounds with platform::RoundHalfEven before narrowing, so the result is the rounded value
    // clamped to the int16 range instead of a truncated one.
    return Narrow16(platform::RoundHalfEven(value));
}

// The match of slots I (the lower) and P.
void PlayPair(TournamentRound& round, int i, int p, int n)
{
    // Both slots' results are written in place in the round, and the pair's fields are read back
    // across slots further down.
    SlotResults& r = round.Results;
    int a = 0, b = 0;
    // Each side draws 0..N; slots from 4 lose another 0 or 1, and slots from 8 a further 0 or 1,
    // floored at 0; a tie is redrawn, so the match always has a winner.
    do {
        a = DrawWhole(n + 1);
        b = DrawWhole(n + 1);
        if (i >= 4) a -= DrawWhole(2);
        if (i >= 8) a -= DrawWhole(2);
        if (p >= 4) b -= DrawWhole(2);
        if (p >= 8) b -= DrawWhole(2);
        a = std::max(a, 0);
        b = std::max(b, 0);
    } while (a == b);

    const int winner = a > b ? i : p;
    const int loser = winner == i ? p : i;
    r[winner].Score = static_cast<int16_t>(n);
    // The loser's games are N less the gap between the draws: with N = 5, a = 3 and b = 5, slot P
    // wins 5 games to 3.
    r[loser].Score = static_cast<int16_t>(n - std::abs(a - b));
    // RosterTrophies started as the stored counts, so the row shown later includes this win.
    ++round.RosterTrophies[winner];
    // Set only after both scores exist, because each side copies the other's final score.
    r[i].OpponentScore = r[p].Score;
    r[p].OpponentScore = r[i].Score;

    // Skunk wins are drawn from 0 to half the games won, rounded down: a score of 5 gives 0, 1 or
    // 2, and a score of 0 always gives 0.
    for (int s : {p, i}) r[s].SkunkWins = static_cast<int16_t>(DrawWhole(r[s].Score / 2 + 1));

    for (int s : {i, p}) {
        if (s == winner) {
            // A winner's hand average falls in 4.5..11.5 and a loser's in 2.5..7.5.
            r[s].HandPointsAvg = static_cast<float>(4.5 + 7 * platform::Rnd());
            r[s].CribPointsAvg = static_cast<float>(2 + 6 * platform::Rnd() + r[i].SkunkWins);
        } else {
            r[s].HandPointsAvg = static_cast<float>(2.5 + 5 * platform::Rnd());
            r[s].CribPointsAvg = static_cast<float>(1.5 + (s == i ? 5 : 4) * platform::Rnd());
        }
    }
    for (int s : {i, p}) {
        // The winner's base pegging per hand is 2..6 and the loser's 1..3, and each skunk win adds
        // half a point on top.
        const double base = s == winner ? 2 + 4 * platform::Rnd() : 1 + 2 * platform::Rnd();
        r[s].PegAvg = static_cast<float>(base + r[s].SkunkWins / 2.0);
    }
    // Each side's points lost in pegging are the other side's pegging average, so this must follow
    // the loop above.
    r[i].PegLostAvg = r[p].PegAvg;
    r[p].PegLostAvg = r[i].PegAvg;

    for (int s : {i, p}) {
        TournamentResult& x = r[s];
        // The margin per game is a random share of crib plus pegging, plus 1, 10 per skunk win and
        // the hand average, multiplied by the games won; a side with no wins gets 0.
        float sum = static_cast<float>(((x.CribPointsAvg + x.PegAvg) * platform::Rnd() + 1 + 10.0 * x.SkunkWins +
                                        x.HandPointsAvg) *
                                       x.Score);
        // Scores of 0 to 2 keep whole-number totals.
        if (x.Score <= 2) sum = static_cast<float>(platform::RoundHalfEven(sum));
        // When every won game counts as half a skunk pair (Score equals twice SkunkWins) and the
        // average is under 31, 10 per game is added: Score 4, SkunkWins 2 and sum 100 give 25 a
        // game, so the sum becomes 140.
        if (x.Score > 0 && x.Score == 2 * x.SkunkWins && sum / static_cast<float>(x.Score) < 31.0f)
            sum += 10.0f * x.Score;
        x.VictoryMargins = sum;
    }
    for (auto [s, o] : {std::pair{i, p}, std::pair{p, i}}) {
        // Each side's defeat margins and skunk losses are the other's victory margins and skunk
        // wins, and OpponentSlot lets BuildSimulatedGameStats find the partner's hand count.
        r[s].DefeatMargins = r[o].VictoryMargins;
        r[s].SkunkLosses = r[o].SkunkWins;
        r[s].OpponentSlot = static_cast<int16_t>(o);
    }
}

QString LeaderLine(const QString& name, int best)
{
    // Exactly one trophy takes the singular word, so the count 1 is written into the text
    // directly; any other count uses "trophies".
    if (best == 1)
        return name + u' ' + Translate(QStringLiteral("with")) + QStringLiteral(" 1 ") + Translate(QStringLiteral("trophy"));
    return name + u' ' + Translate(QStringLiteral("with")) + u' ' + QString::number(best) + u' ' +
           Translate(QStringLiteral("trophies"));
}

void AddLeader(QString& text, int& best, int count, const QString& line)
{
    // A higher count replaces the whole text and raises Best; an equal count appends a line after
    // CRLF; a lower count is ignored. ShowRound looks for that CR to choose the plural heading.
    if (count > best) {
        best = Narrow16(count);
        text = line;
    } else if (count == best) {
        text += QStringLiteral("\r\n") + line;
    }
}

}  // namespace

TournamentRound SimulateTournament(const std::array<QString, 11>& rosterNames, const QString& currentOpponent,
                                   const SlotTrophies& storedTrophies, int n)
{
    TournamentRound round;
    // Trophy counts start from those read from the opponents' file, and PlayPair adds each win.
    round.RosterTrophies = storedTrophies;
    // Partner[s] holds the slot paired with s, and 0 means unpaired; index 0 is never used.
    std::array<int, 11> partner{};
    // The slot named like the current opponent sits out, since that opponent plays the player in
    // row 0.
    auto eligible = [&](int s) { return rosterNames[static_cast<size_t>(s)] != currentOpponent; };

    for (int i = 1; i <= 10 && round.Pairs < 4; ++i) {
        if (partner[i] != 0 || !eligible(i)) continue;
        bool anyPartner = false;
        // Without another unpaired eligible slot, the draw below could never finish, so the check
        // must come first.
        for (int j = 1; j <= 10; ++j) anyPartner = anyPartner || (j != i && eligible(j) && partner[j] == 0);
        if (!anyPartner) break;  // no second slot left to play slot i
        int j = 0;
        // Redraws until it gets a different, eligible and still-unpaired slot; the pairing is
        // stored both ways.
        do {
            j = DrawWhole(10) + 1;
        } while (j == i || !eligible(j) || partner[j] != 0);
        partner[i] = j;
        partner[j] = i;
        ++round.Pairs;
    }

    // Playing only from the lower slot of each pair runs every match exactly once.
    for (int i = 1; i <= 10; ++i)
        if (partner[i] > i) PlayPair(round, i, partner[i], n);

    auto shown = [&](int s) { return Translate(rosterNames[static_cast<size_t>(s)]); };
    // Rows come out in random order: each pass draws a slot that is still paired, puts its partner
    // on the left, and clears both entries, so Pairs passes use up every pair.
    for (int row = 1; row <= round.Pairs; ++row) {
        int s = 0;
        do {
            // The bounds test also rejects any draw outside 1..10 before it indexes Partner.
            s = static_cast<int>(std::floor(10 * platform::Rnd() + 1));
        } while (s < 1 || s > 10 || partner[s] == 0);
        const int left = partner[s];
        SlotResults& r = round.Results;
        TournamentRow& line = round.Rows[static_cast<size_t>(row)];
        line.Left = u'(' + QString::number(round.RosterTrophies[left]) + QStringLiteral(") ") + shown(left);
        line.Right = shown(s) + QStringLiteral(" (") + QString::number(round.RosterTrophies[s]) + u')';
        line.LeftScore = r[left].Score;
        line.RightScore = r[s].Score;
        // The left side is bold only when its score is the match length, which means it won.
        line.LeftBold = r[left].Score == n;
        // GamesInMatch is set only here, so slots left out of the round keep 0, and
        // ApplyTournamentToComputers passes over them.
        r[left].GamesInMatch = r[s].GamesInMatch = static_cast<int16_t>(r[left].Score + r[s].Score);
        partner[left] = partner[s] = 0;
    }
    return round;
}

void BuildSimulatedGameStats(GameCounters& c, int slot, SlotResults& results, int n)
{
    // An out-of-range slot leaves the counters untouched.
    if (slot < 1 || slot > 10) return;
    TournamentResult& r = results[static_cast<size_t>(slot)];

    // The best hand is drawn from 1..9000: 1 gives 24, 2–3 give 21, 4–39 give 20 and 40–499 give
    // 16; any other draw gives floor(0..4 + hand average + 0..2 + 2), so an average of 6 with
    // draws 1.5 and 0.8 gives 10.
    int x = static_cast<int>(std::floor(9000 * platform::Rnd() + 1));
    if (x == 1) x = 24;
    else if (x <= 3) x = 21;
    else if (x <= 39) x = 20;
    else if (x <= 499) x = 16;
    else {
        const double first = 4 * platform::Rnd();
        x = static_cast<int>(std::floor(first + r.HandPointsAvg + 2 * platform::Rnd() + 2));
    }
    // No cribbage hand scores 19, so a drawn 19 becomes 18.
    if (x == 19) x = 18;

    // The best crib uses the same 1..9000 draw: 1 gives 24, 2–3 give 20 and 4–199 give 16;
    // otherwise it is floor(0..4 + crib average).
    int y = static_cast<int>(std::floor(9000 * platform::Rnd() + 1));
    if (y == 1) y = 24;
    else if (y <= 3) y = 20;
    else if (y <= 199) y = 16;
    else y = static_cast<int>(std::floor(4 * platform::Rnd() + r.CribPointsAvg));
    if (y == 19) y = 18;

    int h = 0;
    const int opponent = r.OpponentSlot;
    // The second side of a match reuses the hands its partner already got, so both sides of one
    // match count the same number of hands.
    if (opponent >= 1 && opponent <= 10 && results[static_cast<size_t>(opponent)].HandsInMatch > 0) {
        h = results[static_cast<size_t>(opponent)].HandsInMatch;
    } else if (r.CribPointsAvg / 2.0 + r.HandPointsAvg + r.PegAvg > 0) {
        // The per-hand points are a quarter of the crib average plus the hand and pegging
        // averages; crib 4, hand 8 and peg 3 give 12, so the hands are WinningScore / 12 + 3,
        // rounded.
        const double perHand = r.CribPointsAvg / 4.0 + r.HandPointsAvg + r.PegAvg;
        h = perHand > 0 ? Nearest16(WinningScore / perHand + 3) : 1;
    } else {
        h = 1;
    }
    r.HandsInMatch = static_cast<int16_t>(h);
    // The cribs are half the hands, moved by -1, 0 or +1, then rounded: 9 hands with -1 give 3.5
    // before rounding.
    const int e = DrawWhole(3) - 1;
    const int cribs = Nearest16(h / 2.0 + e);

    c.GamesPlayed = r.GamesInMatch;
    // A side that reached the match length records a trophy; any other side records a lost match.
    if (r.Score == n) c.Trophies = 1;
    else c.MatchesLost = 1;
    c.Wins = r.Score;
    c.Losses = r.OpponentScore;
    c.Skunks = r.SkunkWins;
    c.Skunked = r.SkunkLosses;
    c.VictoryMarginSum = Nearest16(r.VictoryMargins);
    c.DefeatMarginSum = Nearest16(r.DefeatMargins);
    // The hand and crib sums add to what Counters already holds; both callers pass new counters.
    c.HandsCounted = Narrow16(c.HandsCounted + h);
    c.HandPoints = Nearest16(h * static_cast<double>(r.HandPointsAvg) + c.HandPoints);
    c.CribsCounted = Narrow16(c.CribsCounted + cribs);
    c.CribPoints = Nearest16(cribs * static_cast<double>(r.CribPointsAvg) + c.CribPoints);
    c.BestHand = std::max<int16_t>(c.BestHand, static_cast<int16_t>(x));
    c.BestCrib = std::max<int16_t>(c.BestCrib, static_cast<int16_t>(y));
    // Pegging totals are the hands counted times the per-hand averages.
    c.PeggingPoints = static_cast<float>(c.HandsCounted * static_cast<double>(r.PegAvg));
    c.PeggingPointsLost = static_cast<float>(c.HandsCounted * static_cast<double>(r.PegLostAvg));
}

bool ComputerTrophiesTooHigh(int limit, SlotTrophies& slotTrophies)
{
    platform::RecordFile file(players::PlayerFilePath(QStringLiteral("cmc.dat")), records::kPlayerSlotLength);
    // A file that cannot be opened also skips the round.
    if (!file.Open()) return true;
    const qint64 count = file.RecordCount();
    for (qint64 n = 1; n <= count; ++n) {
        PlayerRecord record;
        // Unreadable records and records numbered above 10 are passed over; a later record with
        // the same number overwrites the stored count.
        if (!players::ReadPlayerSlot(file, n, record) || record.RecordNumber > 10) continue;
        if (record.RecordNumber >= 1) slotTrophies[static_cast<size_t>(record.RecordNumber)] = Narrow16(record.Trophies);
        // Widened to 64 bits so that Limit + 4 cannot overflow; with Limit 3, a record holding 8
        // trophies ends the scan at once, and the slots after it stay unfilled.
        if (static_cast<qint64>(record.Trophies) > static_cast<qint64>(limit) + 4) return true;
    }
    return false;
}

void ApplyTournamentToComputers(SlotResults& results, int n)
{
    const QString path = players::PlayerFilePath(QStringLiteral("cmc.dat"));
    platform::SetNormalAttributes(path);
    // An empty file is not scanned, and new records start at number 1.
    const bool fresh = QFileInfo(platform::ResolvePath(path)).size() == 0;
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (!file.Open()) return;

    // Only the first record found for a slot is updated; later records with the same number stay
    // as they are.
    std::array<bool, 11> met{};
    qint64 k = 1;
    if (!fresh) {
        const qint64 count = file.RecordCount();
        for (qint64 m = 1; m <= count; ++m) {
            PlayerRecord record;
            if (!players::ReadPlayerSlot(file, m, record)) continue;
            const int slot = record.RecordNumber;
            if (slot < 1 || slot > 10 || met[static_cast<size_t>(slot)]) continue;
            met[static_cast<size_t>(slot)] = true;
            if (results[static_cast<size_t>(slot)].GamesInMatch < 1) continue;
            GameCounters counters;
            BuildSimulatedGameStats(counters, slot, results, n);
            AccumulateGameStats(record, counters);
            // The record is written back at its own RecordNumber, which may differ from the
            // position M it was read from.
            players::WritePlayerSlot(file, record.RecordNumber, record);
        }
        // New records go after the last existing one.
        k = count + 1;
    }
    for (int s = 1; s <= 10; ++s) {
        if (met[static_cast<size_t>(s)] || results[static_cast<size_t>(s)].GamesInMatch < 1) continue;
        // A roster slot without a record gets a fresh one: nothing of another record is carried.
        PlayerRecord record;
        record.AvgPointsPegging = record.AvgPointsLostPegging = Tagged::int16(0);
        record.CurrentWins = record.CurrentLosses = Tagged::int16(0);
        record.Name = ComputerOpponentName(s);
        // The number held by the opponent in memory is skipped, so a fresh record cannot take that
        // position.
        if (k == ComputerPlayer.RecordNumber) ++k;
        // RecordNumber is 16 bits, so no record is written beyond 32767.
        if (k > std::numeric_limits<int16_t>::max()) break;
        record.RecordNumber = static_cast<int16_t>(k);
        GameCounters counters;
        BuildSimulatedGameStats(counters, s, results, n);
        AccumulateGameStats(record, counters);
        players::WritePlayerSlot(file, k, record);
        ++k;
    }
}

void ScanFileForTrophyLeader(const QString& fileName, const QString& skipName, int& best, QString& leaderText)
{
    const QString path = players::PlayerFilePath(fileName);
    // A missing or empty file adds nothing.
    if (!platform::FileExists(path) || QFileInfo(platform::ResolvePath(path)).size() == 0) return;
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (!file.Open()) return;
    const qint64 count = file.RecordCount();
    for (qint64 n = 1; n <= count; ++n) {
        PlayerRecord record;
        // A failed read ends the scan of this file rather than skipping the record.
        if (!players::ReadPlayerSlot(file, n, record)) return;
        // Records without a name are passed over, and so is SkipName, whose player has already
        // been counted from memory with the counters of the match.
        if (record.Name.isEmpty() || record.Name == skipName) continue;
        const int trophies = record.Trophies;
        if (trophies > best) AddLeader(leaderText, best, trophies, LeaderLine(record.Name, Narrow16(trophies)));
        else if (trophies == best) AddLeader(leaderText, best, trophies, LeaderLine(record.Name, best));
    }
}

QString TrophyLeaderText()
{
    // The player comes first, stored trophies plus this match's, so in a tie the player's line
    // heads the list.
    int best = Narrow16(static_cast<double>(HumanCounters.Trophies) + HumanPlayer.Trophies);
    QString text = LeaderLine(HumanPlayer.Name, best);
    ScanFileForTrophyLeader(QStringLiteral("cmu.dat"), HumanPlayer.Name, best, text);
    const double opponent = static_cast<double>(ComputerCounters.Trophies) + ComputerPlayer.Trophies;
    // The opponent also counts from memory; "with 1 trophy" is translated as one whole phrase.
    if (opponent >= best) {
        const int count = Narrow16(opponent);
        const QString line = count == 1 ? ComputerPlayer.Name + u' ' + Translate(QStringLiteral("with 1 trophy"))
                                        : LeaderLine(ComputerPlayer.Name, count);
        AddLeader(text, best, count, line);
    }
    ScanFileForTrophyLeader(QStringLiteral("cmc.dat"), ComputerPlayer.Name, best, text);
    return text;
}

}  // namespace tournament

using namespace tournament;

void PlayWorldTournamentRound(PlayerRecord& human, PlayerRecord& computer, int16_t humanTrophies, int16_t humanGames,
                              int16_t computerTrophies, int16_t computerGames)
{
    SlotTrophies stored{};
    // When the opponents' file cannot be read, or a roster opponent is more than four trophies
    // ahead of the player, nothing is played, saved or shown.
    if (ComputerTrophiesTooHigh(humanTrophies, stored)) return;
    // A long match is played to 10 games and any other match to 5.
    const int n = HumanPlayer.Game.LongMatch != 0 ? 10 : 5;

    std::array<QString, 11> roster;
    for (int s = 1; s <= 10; ++s) roster[static_cast<size_t>(s)] = ComputerOpponentName(s);
    // The untranslated name is passed, because SimulateTournament compares it with the stored
    // roster names.
    TournamentRound round = SimulateTournament(roster, computer.Name, stored, n);

    TournamentRow& own = round.Rows[0];
    // A coin toss decides which side of row 0 the player takes.
    const bool humanLeft = DrawWhole(2) + 1 == 1;
    const QString humanName = human.Name;
    const QString computerName = Translate(computer.Name);
    // The bold side of row 0 follows the player's result: the left side when the player sits left
    // and won, or sits right and lost.
    const bool humanWon = humanGames > computerGames;
    auto leftName = [](const QString& name, int trophies) {
        return u'(' + QString::number(trophies) + QStringLiteral(") ") + name;
    };
    auto rightName = [](const QString& name, int trophies) {
        return name + QStringLiteral(" (") + QString::number(trophies) + u')';
    };
    if (humanLeft) {
        own = {leftName(humanName, humanTrophies), rightName(computerName, computerTrophies), humanGames, computerGames,
               humanWon};
    } else {
        own = {leftName(computerName, computerTrophies), rightName(humanName, humanTrophies), computerGames, humanGames,
               !humanWon};
    }

    // Both match records are saved before the opponents' file is updated.
    SavePlayerRecord(human, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"), false,
                     false);
    SavePlayerRecord(computer, ComputerCounters, ComputerExtension, ComputerFile, ComputerExtensionFile, false, false);
    ApplyTournamentToComputers(round.Results, n);

    // The window is for the player to see: with the main window hidden the round is only saved.
    if (!frmCrib || !frmCrib->isVisible()) return;
    FrmScores& window = LoadScoresWindow();
    // Leader text is built after ApplyTournamentToComputers, so it includes the trophies just
    // written to the opponents' file.
    window.ShowRound(round.Rows, round.Pairs, TrophyLeaderText());
    window.ShowModal(frmCrib);
    // Unloading after ShowModal returns, with the showing flag cleared, is what finally deletes
    // the window.
    UnloadScoresWindow();
}
