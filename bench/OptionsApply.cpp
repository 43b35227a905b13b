// What Apply costs in the Preferences dialog when nothing was changed: the colours, trophies,
// stars, key labels and speed are applied again, but the board is not set again and the window
// is not laid out again. The counters tell how often the layout ran and how often the play area
// and the board were painted per Apply (with the events it leaves behind): the play area once, for
// the player colours and trophies that Apply shows again every time, the board never.
#include "BenchSetup.h"
#include "board/Board.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "options/frmOptions.h"
#include "players/Players.h"

#include <QEvent>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void BM_ApplyWithNothingChanged(benchmark::State& state)
{
    FrmCrib& f = LoadMainWindow();
    SetUpWinPegHoles();
    SetBoard(2);
    HumanPlayer.Name = QStringLiteral("Ann");
    HumanPlayer.Game.BoardOption = Tagged::int16(2);
    HumanExtension.MiscountOdds = 2;
    ComputerPlayer.Name = ComputerOpponentName(1);
    ComputerPlayer.RecordNumber = 1;
    f.show();
    QApplication::processEvents();
    FrmOptions& options = OpenOptionsDialog();
    options.show();
    QApplication::processEvents();

    PaintCounter playArea, board;
    f.pctPlay->installEventFilter(&playArea);
    f.imgBoard->installEventFilter(&board);
    const int passes = LayoutPasses();
    for (auto _ : state) {
        options.ApplyOptions();
        QApplication::processEvents();
    }
    // Per Apply.
    state.counters["layout passes"] = benchmark::Counter(LayoutPasses() - passes, benchmark::Counter::kAvgIterations);
    state.counters["play area paints"] = benchmark::Counter(playArea.paints, benchmark::Counter::kAvgIterations);
    state.counters["board paints"] = benchmark::Counter(board.paints, benchmark::Counter::kAvgIterations);
    f.pctPlay->removeEventFilter(&playArea);
    f.imgBoard->removeEventFilter(&board);
    FinishOptionsDialog();
}
BENCHMARK(BM_ApplyWithNothingChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
