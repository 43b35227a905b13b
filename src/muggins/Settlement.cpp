// Settling a challenged count on the table: the rules decide the lines and the points
// (MugginsRules), this writes them to the pad in order, moves the pegs and corrects the slot's
// score display. The caller hides the slot's box, announces a finished game and steps the show.
#include "muggins/Muggins.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/HandScorer.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/MugginsRules.h"
#include "muggins/MugginsWidgets.h"

#include <QLineEdit>

namespace {

const QString& NameOf(int seat)
{
    return seat == PlayerSeat ? HumanPlayer.Name : ComputerPlayer.Name;
}

// The slot shows the true count, with the claim beside it in the same colour.
void ShowCorrectedCount(int slot, int claim, int trueCount)
{
    platform::Label* score = frmCrib->lblScore[static_cast<size_t>(slot)];
    platform::Label* figure = frmCrib->lblScoreMuggins[static_cast<size_t>(slot)];
    figure->SetCaption(QString::number(claim));
    figure->SetForeColor(score->ForeColor());
    figure->show();
    QFont font = score->font();
    font.setBold(trueCount >= 10);
    score->setFont(font);
    score->SetBorder(false);
    score->SetCaption(QString::number(trueCount));
    score->show();
    score->repaint();
}

}  // namespace

void ResolveMuggins(int16_t owner, int16_t slot, int16_t challenger)
{
    if (!frmCrib) return;
    const auto s = static_cast<size_t>(slot & 3);
    const int counter = 1 - challenger;
    CountDispute d;
    d.challenger = challenger;
    d.playerSeat = PlayerSeat;
    d.claim = ReadCount(frmCrib->lblScore[s]->Caption());
    d.figure = muggins::BoxCount(slot & 3);
    d.trueCount = CountHandPoints(TableCards, owner);
    d.challengerName = NameOf(challenger);
    d.counterName = NameOf(counter);
    d.counterBackPeg = BackPegHoles[static_cast<size_t>(counter)];
    d.winningScore = WinningScore;
    d.gameOver = CheckGameOver(false);

    // The counter's score is taken back to where the claim left it, so the set-back and the
    // score tags start from the claim.
    const bool resetRaw = d.figure != d.claim && d.claim != 0;
    d.counterRaw = resetRaw ? d.counterBackPeg + d.claim : RawScores[static_cast<size_t>(counter)];
    const Settlement settlement = ResolveMuggins(d);
    if (settlement.setRawScore) RawScores[static_cast<size_t>(counter)] = static_cast<int16_t>(d.counterRaw);
    ComputerMistakes = static_cast<int16_t>(ComputerMistakes + settlement.computerMistakesAdded);
    OvercountsCaught = static_cast<int16_t>(OvercountsCaught + settlement.overcountsCaughtAdded);
    if (settlement.correctDisplay) ShowCorrectedCount(slot & 3, d.claim, d.trueCount);

    for (const SettlementStep& step : settlement.steps) {
        switch (step.kind) {
        case SettlementStep::Line: Pad().AddLine(step.seat, step.text, step.addToScore, step.hideName, true); break;
        case SettlementStep::Subtract: SubtractPoints(step.points, step.seat); break;
        case SettlementStep::Add: AddPoints(step.points, step.seat); break;
        }
    }
    LogHandTotal(owner);
}
