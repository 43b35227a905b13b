// Speed of the player files against a file of 2,000 players: finding and loading the last of them
// (the longest search), saving a player's two records, and one record through the codec.
#include "common/GameState.h"
#include "players/Players.h"
#include "players/RecordCodec.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayers = 2000;

// A program folder holding "cmu.dat" and "cmu2.dat" with kPlayers players, each with statistics
// and an unfinished game.
class PlayerFolder {
public:
    // Points the program folder at a new temporary folder before writing, because Write builds its
    // paths from AppFolder; the file "cmu.dat" then holds records 1 to 2000 in order, so the
    // wanted player is the last one met.
    PlayerFolder()
    {
        platform::SetProgramFolder(folder_.path());
        AppFolder = platform::ProgramFolder();
        QByteArray players;
        QByteArray extensions;
        for (int n = 1; n <= kPlayers; ++n) {
            PlayerRecord r;
            r.Name = QStringLiteral("Player number %1").arg(n);
            r.RecordNumber = static_cast<int16_t>(n);
            r.Wins = n;
            r.GamesPlayed = 2 * n;
            r.Game.OpponentName = QStringLiteral("King Nobs");
            r.Game.GameStage = 9;
            const QByteArray bytes = records::EncodePlayerRecord(r);
            // Pads each encoded record with zero bytes to the fixed slot length, so every player
            // takes one slot of equal size.
            players += bytes + QByteArray(records::kPlayerSlotLength - bytes.size(), '\0');
            // One default extension record per player, in the same order as the player slots.
            extensions += records::EncodeExtensionRecord(ExtensionRecord{});
        }
        Write(QStringLiteral("cmu.dat"), players);
        Write(QStringLiteral("cmu2.dat"), extensions);
    }
    // The destructor body runs before folder_ is destroyed, so the program folder is cleared
    // before the temporary folder and its files are removed.
    ~PlayerFolder() { platform::SetProgramFolder({}); }

private:
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(AppFolder + name);
        // A file that fails to open is skipped without notice; the benchmarks then find fewer or
        // no players.
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QTemporaryDir folder_;
};

// Matches the name given to record 2000 in the constructor's loop.
const QString kLast = QStringLiteral("Player number 2000");

void BM_LoadLastOf2000Players(benchmark::State& state)
{
    PlayerFolder folder;
    for (auto _ : state) {
        // Cleared each pass so every load starts empty and a record number left from an earlier
        // pass cannot satisfy the check after the loop.
        HumanPlayer = {};
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, kLast, QStringLiteral("cmu.dat"),
                           QStringLiteral("cmu2.dat"));
        benchmark::DoNotOptimize(HumanPlayer.RecordNumber);
    }
    if (HumanPlayer.RecordNumber != kPlayers) state.SkipWithError("the last player was not found");
}
BENCHMARK(BM_LoadLastOf2000Players)->Unit(benchmark::kMillisecond);

void BM_SavePlayerIn2000Players(benchmark::State& state)
{
    PlayerFolder folder;
    // Loaded once before timing, so each save rewrites the existing record 2000 rather than adding
    // a player.
    LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, kLast, QStringLiteral("cmu.dat"),
                       QStringLiteral("cmu2.dat"));
    for (auto _ : state) {
        HumanCounters.Wins = 1;
        SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"),
                         QStringLiteral("cmu2.dat"), false, false);
    }
}
BENCHMARK(BM_SavePlayerIn2000Players)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeOneRecord(benchmark::State& state)
{
    PlayerRecord r;
    r.Name = kLast;
    for (auto _ : state) {
        PlayerRecord back;
        benchmark::DoNotOptimize(records::DecodePlayerRecord(records::EncodePlayerRecord(r), back));
    }
}
BENCHMARK(BM_EncodeAndDecodeOneRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Only a core application: these benchmarks open no windows, and each one sets its own program
    // folder through PlayerFolder.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
