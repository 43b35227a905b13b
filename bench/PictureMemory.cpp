// Memory of the pictures made for the window's size while the player resizes the main window:
// 20 sizes from small to large and back, each laid out and painted as it would show. The store
// of those pictures stays within its bound, and a smaller window gives back what it no longer
// shows.
#include "BenchSetup.h"
#include "game/Startup.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "platform/Widgets.h"

#include <QFile>

namespace {

// Resident memory of the process in megabytes.
double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024 * 1024) : 0;
}

void BM_TwentyWindowSizes(benchmark::State& state)
{
    if (!frmCrib) Main();
    FrmCrib& f = *frmCrib;
    const double before = ResidentMegabytes();
    double largestStore = 0;
    double largestResident = 0;
    for (auto _ : state) {
        for (int step = 0; step < 20; ++step) {
            // Up to twice the design size in ten steps, and down again.
            const int k = step < 10 ? step : 19 - step;
            f.resize(760 + 76 * k, 460 + 46 * k);
            ResizeMainWindow();
            benchmark::DoNotOptimize(f.grab());
            largestStore = std::max(largestStore, static_cast<double>(platform::PictureCacheBytes()));
            largestResident = std::max(largestResident, ResidentMegabytes());
        }
    }
    state.counters["store_MB_peak"] = largestStore / (1024 * 1024);
    state.counters["store_MB_end"] = static_cast<double>(platform::PictureCacheBytes()) / (1024 * 1024);
    state.counters["store_MB_bound"] = static_cast<double>(platform::kPictureCacheLimitBytes) / (1024 * 1024);
    state.counters["RSS_MB_start"] = before;
    state.counters["RSS_MB_peak"] = largestResident;
    state.counters["RSS_MB_end"] = ResidentMegabytes();
}
BENCHMARK(BM_TwentyWindowSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
