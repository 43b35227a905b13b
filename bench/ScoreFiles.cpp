// Loading and saving the scoring pad's score file: a real game's log is a few kilobytes; these
// are a long-kept 2 MB file and a 50 MB one, of which only the last part is loaded.
#include "BenchSetup.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"

#include <QFile>

namespace {

const QByteArray kLine = "[Player 1] [24]  2 points for Heels\r\n";

QString ScoreFileOf(qint64 bytes)
{
    const QString path = AppFolder + QStringLiteral("Player 1 scores.txt");
    QByteArray data;
    data.reserve(bytes + kLine.size());
    while (data.size() < bytes) data += kLine;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(data);
    return path;
}

void Prepare()
{
    LoadMainWindow();
    HumanPlayer.Name = QStringLiteral("Player 1");
    ComputerPlayer.Name = QStringLiteral("Brannock");
}

void BM_LoadScoreFile(benchmark::State& state)
{
    Prepare();
    const qint64 megabytes = state.range(0);
    platform::SaveSetting(QStringLiteral("Pad"), HumanPlayer.Name, ScoreFileOf(megabytes * 1024 * 1024));
    for (auto _ : state) Pad().LoadLast();
    state.counters["entries"] = static_cast<double>(PadLastIndex + 1);
}
BENCHMARK(BM_LoadScoreFile)->Arg(2)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveScoreFile(benchmark::State& state)
{
    Prepare();
    const qint64 bytes = state.range(0) * 1024 * 1024;
    Pad().ClearAndUpdateText();
    for (qint64 size = 0; size < bytes; size += kLine.size())
        Pad().AddLine(-1, QString::fromLatin1(kLine.chopped(2)), 0, false, false);
    for (auto _ : state) benchmark::DoNotOptimize(Pad().Save(true));
    state.counters["entries"] = static_cast<double>(PadLastIndex + 1);
}
BENCHMARK(BM_SaveScoreFile)->Arg(2)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
