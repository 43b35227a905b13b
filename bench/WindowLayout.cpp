// What a border drag costs: one layout pass of the main window, and drawing a board picture for a
// size not drawn before.
#include "BenchSetup.h"
#include "board/BoardPictures.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"

namespace {

void BM_LayoutPass(benchmark::State& state)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    int step = 0;
    for (auto _ : state) {
        // A new size each time, as during a drag.
        f.resize(900 + (step % 200), 560 + (step % 120));
        ++step;
        ResizeMainWindow();
    }
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMillisecond);

void BM_BoardPictureAtANewSize(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        const QSize size(900 + step % 1000, 365 + (step % 1000) * 2565 / 6315);
        ++step;
        benchmark::DoNotOptimize(BoardPicture(static_cast<int>(state.range(0)), size));
    }
}
BENCHMARK(BM_BoardPictureAtANewSize)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
