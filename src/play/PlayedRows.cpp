// The rows of played cards right of the play line: laid out again from the pile, with a gap
// between the series of the play and, with the turn-over option on, the finished series face down.
// Every card turned here keeps CardInfo.Shown in step with its picture, so a game saved after a
// re-layout comes back with the same faces.
#include "common/GameState.h"
#include "game/HandFlow.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"
#include "play/Play.h"
#include "play/PlayTable.h"

#include <cmath>
#include <vector>

namespace {

// The table slot that holds the card of a pile entry, 0 when none does.
int TableSlotOf(const CardInfo& entry)
{
    for (int k = 1; k <= 12; ++k)
        if (TableCards[k].ImageIndex == entry.ImageIndex) return k;
    return 0;
}

}  // namespace

void ArrangePlayedCards()
{
    if (GameStage != 9 || !frmCrib) return;
    FrmCrib& f = *frmCrib;
    ComputerPlayLeft = HumanPlayLeft = static_cast<float>(f.lnePlay->X1() + XScale * 200);
    const int imageWidth =
        LargeCards == kTrue ? LoadCardsWindow().imlCardsLarge.ImageWidth() : LoadCardsWindow().imlCardsSmall.ImageWidth();
    const auto step = static_cast<int32_t>(platform::RoundHalfEven(platform::kTwipsPerPixel * imageWidth / 3));
    const bool turnOver = TurnOverPlayed != 0;
    const bool countEnded = playtable::RunningCount() == 0;
    int seriesTotal = 0;
    std::vector<int> series;  // table slots of the current series, kept while turning over

    for (int i = 1; i <= PileCount && i <= 8; ++i) {
        // A pile card missing from the table still counts for the series and the rows.
        const int k = TableSlotOf(PlayPile[i]);
        platform::Image* picture = k > 0 ? f.imgPlay[k] : nullptr;
        if (turnOver && k > 0) series.push_back(k);
        seriesTotal += PlayPile[i].Value;
        if (seriesTotal > 31) {
            ComputerPlayLeft = static_cast<float>(ComputerPlayLeft + step);
            HumanPlayLeft = static_cast<float>(HumanPlayLeft + step);
            seriesTotal = PlayPile[i].Value;
            if (turnOver) {
                const size_t finished = k > 0 ? series.size() - 1 : series.size();  // this card is last
                for (size_t j = 0; j < finished; ++j) ShowTableBack(series[j]);
                series.clear();
                if (k > 0) series.push_back(k);
            }
        } else if (turnOver && countEnded) {
            for (const int slot : series) ShowTableBack(slot);
            series.clear();
        } else if (picture) {
            ShowTableFace(k);
            const double height = f.pctPlay->Height();
            const double row = PlayPile[i].Owner != PlayerSeat ? height / 4 : height * 3 / 4;
            const double top = platform::RoundHalfEven(row - picture->Height() / 2);
            if (picture->Top() != top) picture->SetTop(top);
        }
        float& rowLeft = PlayPile[i].Owner == PlayerSeat ? HumanPlayLeft : ComputerPlayLeft;
        const double x = platform::RoundHalfEven(rowLeft);
        rowLeft = static_cast<float>(rowLeft + step);
        if (!picture) continue;
        if (picture->Left() != x) picture->SetLeft(x);
        picture->raise();
    }
}
