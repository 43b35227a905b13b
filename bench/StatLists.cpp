// What the statistics cost with a player file of 2,000 players: building the leader lists from the
// files, the trophy standing (which rebuilds them), and opening the statistics window (its load:
// saving the records in use, building the lists, drawing the selected list and laying it out).
#include "BenchSetup.h"
#include "players/Players.h"
#include "players/RecordCodec.h"
#include "players/StatLists.h"
#include "players/frmStats.h"

#include <QFile>

namespace {

constexpr int kPlayers = 2000;

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(AppFolder + name);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// "cmu.dat" and "cmu2.dat" with kPlayers players with statistics, and the ten opponents.
void WritePlayerFiles()
{
    static bool written = false;
    if (written) return;
    written = true;
    QByteArray players, extensions;
    for (int n = 1; n <= kPlayers; ++n) {
        PlayerRecord r;
        r.Name = QStringLiteral("Player number %1").arg(n);
        r.RecordNumber = static_cast<int16_t>(n);
        r.Wins = n % 97;
        r.Losses = n % 89;
        r.Trophies = n % 13;
        r.HandAvg = static_cast<float>(n % 50) / 7;
        r.AvgPointsPegging = Tagged::single(static_cast<float>(n % 30) / 9);
        r.CurrentWins = Tagged::int16(n % 5);
        const QByteArray bytes = records::EncodePlayerRecord(r);
        players += bytes + QByteArray(records::kPlayerSlotLength - bytes.size(), '\0');
        ExtensionRecord e;
        e.BestPointsPegging = static_cast<int16_t>(n % 24);
        extensions += records::EncodeExtensionRecord(e);
    }
    WriteFile(QStringLiteral("cmu.dat"), players);
    WriteFile(QStringLiteral("cmu2.dat"), extensions);
    ComputerOpponentName(1);  // writes the roster
    HumanPlayer.Name = QStringLiteral("Player number 7");
    HumanPlayer.RecordNumber = 7;
    HumanExtension.WinsAgainst = records::FixedText(QStringLiteral("\rBrannock=3\rSpecial K=1"));
}

void BM_BuildStatListsFrom2000Players(benchmark::State& state)
{
    WritePlayerFiles();
    for (auto _ : state) {
        BuildStatLists(false);
        benchmark::DoNotOptimize(StatPlayerCount);
    }
}
BENCHMARK(BM_BuildStatListsFrom2000Players)->Unit(benchmark::kMillisecond);

void BM_TrophyStanding(benchmark::State& state)
{
    WritePlayerFiles();
    for (auto _ : state) benchmark::DoNotOptimize(TrophyStandingIndex(5, true));
}
BENCHMARK(BM_TrophyStanding)->Unit(benchmark::kMillisecond);

void BM_OpenStatisticsWindow(benchmark::State& state)
{
    WritePlayerFiles();
    for (auto _ : state) {
        FrmStats& window = LoadStatsWindow();
        window.show();
        window.ResizeMe();
        window.hide();
        UnloadStatsWindow();
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
