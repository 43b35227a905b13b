// What the crib tutor makes a player wait for: the Crib Tutor command from the key to the window
// shown with the best split (fifteen splits weighed over 46 start cards), and one exchange of a
// hand card with a crib card (46 rows worked out again and redrawn).
#include "BenchSetup.h"
#include "game/CribTutor.h"
#include "game/frmCribTutor.h"

#include <QTimer>

namespace {

// The player's six (Eight, Jack and Five of Clubs, Three and Queen of Spades, Ace of Diamonds) in
// the even slots and six cards of the computer in the odd ones.
void SetDeal()
{
    const int six[] = {8, 11, 42, 51, 5, 14};
    const int others[] = {2, 3, 4, 6, 7, 9};
    for (int k = 0; k < 6; ++k) {
        DealtCards[2 * k + 1] = MakeCard(others[k], 1 - PlayerSeat);
        DealtCards[2 * k + 2] = MakeCard(six[k], PlayerSeat);
    }
}

void BM_OpenCribTutor(benchmark::State& state)
{
    GameStage = 4;
    Dealer = static_cast<int16_t>(state.range(0) == 0 ? PlayerSeat : 1 - PlayerSeat);
    // Closes the tutor as soon as it is shown modally, so each iteration is one opening.
    QTimer close;
    close.setInterval(0);
    QObject::connect(&close, &QTimer::timeout, [] {
        if (frmCribTutor && frmCribTutor->isVisible() && frmCribTutor->lblLoading->isHidden()) frmCribTutor->cmdOk_Click();
    });
    close.start();
    for (auto _ : state) {
        SetDeal();
        mnuCribTutor_Click();
    }
    state.SetLabel(state.range(0) == 0 ? "dealer" : "non-dealer");
}
BENCHMARK(BM_OpenCribTutor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TutorExchange(benchmark::State& state)
{
    GameStage = 4;
    Dealer = PlayerSeat;
    SetDeal();
    DealtCards[2].Owner = DealtCards[4].Owner = static_cast<int16_t>(PlayerSeat + 2);
    FrmCribTutor& t = LoadCribTutor();
    ShowTutorCards(t, DealtCards, PlayerSeat);
    for (TutorCardImage* image : t.imgHand) image->show();
    for (TutorCardImage* image : t.imgCrib) image->show();
    t.show();
    int k = 0;
    for (auto _ : state) {
        t.imgHand_Click(k % 4);
        t.imgCrib_Click(k % 2);
        ++k;
        QApplication::processEvents();  // the redrawn list and cards
    }
    UnloadCribTutor();
}
BENCHMARK(BM_TutorExchange)->Unit(benchmark::kMillisecond);

void BM_EvaluateSplit(benchmark::State& state)
{
    Dealer = PlayerSeat;
    SetDeal();
    DealtCards[2].Owner = DealtCards[4].Owner = static_cast<int16_t>(PlayerSeat + 2);
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateSplit(DealtCards, PlayerSeat, 2, 4));
}
BENCHMARK(BM_EvaluateSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
