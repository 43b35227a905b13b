// The automatic show: the non-dealer's hand, the dealer's hand and the crib, each counted,
// written to the pad, shown in its score box and pegged. With manual counting on, the show is
// handed to the muggins sequence instead.
#include "board/Board.h"
#include "board/Clamp16.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/Muggins.h"
#include "options/Sounds.h"
#include "platform/Widgets.h"
#include "play/Pegging.h"
#include "play/Play.h"
#include "play/PlayTable.h"

#include <algorithm>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Turns face up (Up true) or face down every table slot 1..12 whose owner the predicate accepts;
// slot 13 is never touched.
void TurnOwnerCards(bool up, bool (*owned)(int owner))
{
    for (int slot = 1; slot <= 12; ++slot) {
        if (!owned(TableCards[slot].Owner)) continue;
        if (up) ShowTableFace(slot);
        else ShowTableBack(slot);
    }
}

bool DealersHand(int owner)
{
    return owner == Dealer;
}

// Any owner of 2 or more counts as a crib card, whichever seat dealt.
bool CribCard(int owner)
{
    return owner >= 2;
}

// Counts one holding (a seat's hand, or the dealer's crib with owner Dealer + 2) and announces it.
bool CountHolding(int owner, const char* key, int seat, int slot)
{
    // The cards are laid out and this holding sorted before CountHand, so the count, HandText and
    // the explanation all see the sorted holding.
    ArrangeCards(false);
    SortHand(TableCards, static_cast<int16_t>(owner), true);
    QString explanation;
    const int16_t points = CountHand(TableCards, owner, explanation);
    // The text is never empty, so AnnounceHandCount always writes its header lines for a holding
    // counted here.
    const QString text = QString(72, QLatin1Char('~')) + kLineBreak + Translate(QString::fromLatin1(key), {}) +
                         QLatin1Char('.') + HandText(owner) + kLineBreak + explanation;
    return AnnounceHandCount(static_cast<int16_t>(seat), static_cast<int16_t>(slot), points, text);
}

// Folds the finished hand's pegging into the best so far and clears it for the next hand: best 8,
// hand 11 gives best 11, hand 0.
void KeepBestPegging(int16_t& best, int16_t& handPegging)
{
    best = std::max(best, handPegging);
    handPegging = 0;
}

}  // namespace

void ShowHands()
{
    if (frmCrib) {
        frmCrib->pctTotal->SetVisible(false);
        ClearPrompt();
    }
    RunningTotalVisible = 0;
    KeepBestPegging(HumanExtension.BestPointsPegging, HumanCounters.HandPeggingPoints);
    KeepBestPegging(ComputerExtension.BestPointsPegging, ComputerCounters.HandPeggingPoints);

    // The dealer's hand goes face down first, so only the non-dealer's cards show while they are
    // counted; the dealer's hand and then the crib are turned up just before their own counts.
    TurnOwnerCards(false, DealersHand);
    ArrangeCards(false);
    const int pone = 1 - Dealer;
    SortHand(TableCards, static_cast<int16_t>(pone), true);

    // With manual counting the muggins sequence takes over at stage 10; the counts, the separator
    // line and stage 11 below are then left to it.
    if (HumanPlayer.MugginsDuringCount.toBool()) {
        GameStage = 10;
        MugginsState = 10;
        StepMugginsShow();
        return;
    }

    // Boxes 0 and 1 hold the hands and 2 and 3 the crib. When the player deals, the non-dealer's
    // hand goes in box 0, the dealer's in 1 and the crib in 3.
    const int dealerBox = Dealer == PlayerSeat ? 1 : 0;
    // Each count returns true once the game is over, and the holdings after it are then left
    // uncounted.
    if (CountHolding(pone, "Points for Hand", pone, 1 - dealerBox)) return;
    TurnOwnerCards(true, DealersHand);
    if (CountHolding(Dealer, "Points for Hand", Dealer, dealerBox)) return;
    TurnOwnerCards(true, CribCard);
    // The crib is counted as owner Dealer + 2 but announced for seat Dealer, so its points go to
    // the dealer.
    if (CountHolding(Dealer + 2, "Points for Crib", Dealer, dealerBox + 2)) return;

    Pad().AddLine(-1, QString(34, QLatin1Char('-')), 0, false, true);
    if (GameWinner >= 0) return;
    SetPrompt(QStringLiteral("Click cards when ready"));
    SetDeckHandPointers();
    if (frmCrib) {
        // Slot 13 is left out by the condition.
        for (int slot = 1; slot <= 13; ++slot) {
            const int owner = TableCards[slot].Owner;
            if (slot <= 12 && (owner == PlayerSeat || owner == PlayerSeat + 2))
                frmCrib->imgPlay[slot]->SetMousePointer(platform::vbCustom);
        }
    }
    GameStage = 11;
}

bool AnnounceHandCount(int16_t seat, int16_t slot, int16_t points, const QString& explanation)
{
    FrmPad& pad = Pad();
    if (!explanation.isEmpty()) {
        pad.AddLine(seat, QStringLiteral(" "), 0, true, true);
        pad.AddLine(seat, Translate(slot >= 2 ? QStringLiteral("Counts Crib") : QStringLiteral("Counts Hand"), {}), 0, false, true);
        pad.AddLine(seat, explanation, 0, true, true);
    }
    // A slot outside 0..3 shows no box, but its points are still written and pegged.
    if (frmCrib && slot >= 0 && slot <= 3) {
        platform::Label* box = frmCrib->lblScore[static_cast<size_t>(slot)];
        QFont font = box->font();
        // Bold from 10 and a border from 16 follow the blip and cheer thresholds of
        // HandCountSound.
        font.setBold(points >= 10);
        box->setFont(font);
        box->SetBorder(points >= 16);
        box->SetCaption(QString::number(points));
        box->SetVisible(true);
        box->repaint();
    }

    const SoundCall sound = HandCountSound(points, seat == PlayerSeat);
    // The zero line comes before the sound, while the one-point and total lines come after it.
    if (points == 0)
        pad.AddLine(-1, Translate(QStringLiteral("Zero point Hand"), {}) + QLatin1Char('.') + kLineBreak, 0, false, true);
    if (!sound.EventName.isEmpty()) PlaySoundEvent(sound.Value, sound.EventName, sound.Flags);

    if (points == 1)
        pad.AddLine(-1, Translate(QStringLiteral("One point hand"), {}) + QLatin1Char('.') + kLineBreak, points, false, true);
    else if (points > 1)
        pad.AddLine(-1,
                    QString::number(points) + QLatin1Char(' ') + Translate(QStringLiteral("Total points in the hand"), {}) +
                        QLatin1Char('.') + kLineBreak,
                    points, false, true);
    if (points > 0) {
        // The score the seat will reach, capped at WinningScore: 115 plus 12 with 121 to win shows
        // 121. It is written before AddPoints pegs the points.
        const int reached = std::min<int>(Scores[seat == 0 ? 0 : 1] + points, WinningScore);
        pad.AddLine(seat, QString::number(reached) + QLatin1Char(' ') + Translate(QStringLiteral("Points"), {}) + QLatin1Char('.') + kLineBreak, 0,
                    false, true);
    }

    GameCounters& counters = seat == PlayerSeat ? HumanCounters : ComputerCounters;
    // Slots 0 and 1 add to the hand statistics, 2 and 3 to the crib's, each total clamped to 16
    // bits.
    if (slot < 2) {
        counters.HandsCounted = Clamp16(counters.HandsCounted + 1);
        counters.HandPoints = Clamp16(counters.HandPoints + points);
        counters.BestHand = std::max(counters.BestHand, points);
    } else {
        counters.CribsCounted = Clamp16(counters.CribsCounted + 1);
        counters.CribPoints = Clamp16(counters.CribPoints + points);
        counters.BestCrib = std::max(counters.BestCrib, points);
    }

    if (frmCrib) frmCrib->repaint();
    // True when these points end the game, or when a winner already stands.
    return AddPoints(points, seat) || GameWinner >= 0;
}
