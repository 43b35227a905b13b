// The computer's side of the show with manual counting, played out on tmeMuggins as a person at
// the other keyboard would: it types its figure into its count box and presses its Muggins
// button, or lights Accept or Decline on the player's count before acting on it.
#include "muggins/Muggins.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/MugginsRules.h"
#include "muggins/MugginsWidgets.h"
#include "play/Play.h"

#include <QLineEdit>

namespace {

using namespace muggins;

// Seats are 0 and 1; the computer sits in whichever one the player does not.
int ComputerSeat()
{
    return 1 - PlayerSeat;
}

void ArmTimer()
{
    // With no main window there is no timer to start or stop, and both helpers do nothing.
    if (frmCrib) frmCrib->tmeMuggins->setEnabled(true);
}

void DisarmTimer()
{
    if (frmCrib) frmCrib->tmeMuggins->setEnabled(false);
}

// Stores the figure and the tick schedule of a computer count and starts the timer.
void ArmComputerCount(int16_t owner, int16_t slot, int16_t figure, int trueCount)
{
    // Read back on every tick by MugginsTimerTick and by SubmitComputerFigure when the countdown
    // runs out.
    MugginsSeat = owner;
    MugginsSlot = slot;
    ComputerFigure = figure;
    // The countdown starts above the type tick, which is above the flash tick. Counting down, the
    // computer first types its figure, then presses the button at the flash tick, releases it at 2
    // and submits at 0.
    const CountSchedule schedule = ScheduleComputerCount(trueCount, HumanPlayer.GameSpeed.toInt());
    MugginsFlashTick = schedule.flash;
    MugginsTypeTick = schedule.type;
    MugginsCountdown = schedule.countdown;
    ArmTimer();
}

// The computer has accepted the player's count.
void WriteComputerAcceptLine()
{
    // Seat -1 with HideName: the line goes to the pad with no name or score tag, as AcceptedLine
    // already names both sides.
    Pad().AddLine(-1, AcceptedLine(ComputerPlayer.Name, HumanPlayer.Name), 0, true, true);
}

void ShowVerdict(int slot, bool accept)
{
    // Exactly one lamp is lit: AcceptHotCPU on an accept, DeclineHotCPU otherwise.
    SetButtonPicture(frmCrib->btnAcceptMuggins[static_cast<size_t>(slot)],
                     accept ? QStringLiteral("AcceptHotCPU") : QStringLiteral("AcceptCPU"));
    SetButtonPicture(frmCrib->btnDeclineMuggins[static_cast<size_t>(slot)],
                     accept ? QStringLiteral("DeclineCPU") : QStringLiteral("DeclineHotCPU"));
}

void CarryOutVerdict(int slot)
{
    // Both lamps are put back to unlit before the pair is hidden, so the pair shows unlit the next
    // time it appears.
    SetButtonPicture(frmCrib->btnAcceptMuggins[static_cast<size_t>(slot)], QStringLiteral("AcceptCPU"));
    SetButtonPicture(frmCrib->btnDeclineMuggins[static_cast<size_t>(slot)], QStringLiteral("DeclineCPU"));
    HideVerdictPair(slot);
    // ComputerAccepts is -1 on an accept: the pad gets the accept line and the hand's total, and
    // the state moves on by 10. If the game ends, the timer stays off and the show stops here.
    if (ComputerAccepts != 0) {
        WriteComputerAcceptLine();
        LogHandTotal(MugginsSeat);
        MugginsState = static_cast<int16_t>(MugginsState + 10);
        if (CheckGameOver(true)) {
            DisarmTimer();
            return;
        }
    } else {
        // A decline lowers the state by 5 instead; StepMugginsShow then runs whatever step that
        // state selects.
        MugginsState = static_cast<int16_t>(MugginsState - 5);
    }
    // Zeroed so that the ticks of this verdict cannot match again once the timer is running for
    // the next step.
    MugginsCountdown = 0;
    MugginsVerdictTick = 0;
    DisarmTimer();
    StepMugginsShow();
}

// The figure is submitted: the computer's own claim is announced, its challenge figure settles
// the player's count.
void SubmitComputerFigure(int slot)
{
    // The timer goes off first, so no further tick lands while the state changes.
    DisarmTimer();
    // For a hand slot, this also hides the verdict pair of the other hand slot: 0 hides 1, and 1
    // hides 0.
    if (slot < 2) HideVerdictPair(1 - slot);
    HideSlotEntry(slot);
    const bool playerDeals = PlayerSeat == Dealer;
    // ComputerAccepts is nonzero here for the computer's own claim (set by StartComputerCount),
    // which is announced rather than settled.
    if (ComputerAccepts != 0) {
        // At state 20 the player's hand count was accepted without a shown verdict, so its accept
        // line and total are written before the computer's claim.
        if (MugginsState == 20) {
            // The player's hand count passed without a shown verdict.
            WriteComputerAcceptLine();
            LogHandTotal(PlayerSeat);
        }
        // The explanation is a rule of 72 tildes, a CR LF, then the computer's name and the
        // translated phrase.
        const QString explanation = QString(72, QLatin1Char('~')) + QStringLiteral("\r\n") + ComputerPlayer.Name +
                                    QStringLiteral("  ") + Translate(QStringLiteral("Entered a score of:"), {});
        AnnounceHandCount(static_cast<int16_t>(ComputerSeat()), static_cast<int16_t>(slot), ComputerFigure, explanation);
        // The state jumps to the next milestone: below 20 it goes to 20, below 40 to 40, otherwise
        // to 60.
        MugginsState = MugginsState < 20 ? 20 : (MugginsState < 40 ? 40 : 60);
        StepMugginsShow();
        return;
    }
    // Otherwise the figure is a challenge: the count of MugginsSeat in this slot is settled with
    // the computer as the challenger.
    ResolveMuggins(MugginsSeat, static_cast<int16_t>(slot), static_cast<int16_t>(ComputerSeat()));
    // The next state depends on who deals. With the player dealing, 30 becomes 50. With the
    // computer dealing, a state below 20 first checks for game over, which ends the show with
    // state and busy flag both 0.
    if (playerDeals) {
        MugginsState = MugginsState < 20 ? 20 : (MugginsState < 50 ? 50 : 71);
    } else if (MugginsState < 20) {
        if (CheckGameOver(true)) {
            MugginsState = 0;
            MugginsBusy = 0;
            return;
        }
        MugginsState = 21;
    } else {
        MugginsState = MugginsState < 40 ? 40 : 61;
    }
    StepMugginsShow();
}

}  // namespace

bool JudgePlayerCount(int16_t owner, int16_t slot, bool& pending)
{
    CountJudgement j;
    j.trueCount = CountHandPoints(TableCards, owner);
    // The claim is whatever number leads the score label of slot & 3; with no main window the
    // claim is 0.
    j.claim = frmCrib ? ReadCount(frmCrib->lblScore[static_cast<size_t>(slot & 3)]->Caption()) : 0;
    j.odds = CurrentMugginsOdds();
    j.mistakes = ComputerMistakes;
    j.overcountsCaught = OvercountsCaught;
    j.pending = pending;
    j.gameSpeed = HumanPlayer.GameSpeed.toInt();
    const Verdict v = JudgePlayerCount(j);
    ComputerMistakes = static_cast<int16_t>(ComputerMistakes + v.mistakesAdded);
    // -1 means accept and 0 means challenge; ShowVerdict, CarryOutVerdict and SubmitComputerFigure
    // read it later.
    ComputerAccepts = v.accept ? -1 : 0;
    // No verdict to show: the timer is not armed, though any mistake the rule added is already
    // counted.
    if (!v.show) return false;
    pending = true;
    MugginsSlot = slot;
    MugginsSeat = owner;
    MugginsCountdown = v.countdown;
    // The verdict lights when the countdown reaches 10 and is carried out at 5, where
    // CarryOutVerdict stops the timer and steps the show on.
    MugginsVerdictTick = 10;
    MugginsTypeTick = 0;
    ArmTimer();
    MugginsBusy = -1;
    return true;
}

void StartComputerCount(int16_t owner, int16_t slot, bool judgeFirst)
{
    if (judgeFirst) {
        bool pending = false;
        // When a verdict is to be shown, MugginsSlot points at the player's slot (1 for hand, 3
        // for crib), and the computer's own count waits until the show steps on.
        if (JudgePlayerCount(static_cast<int16_t>(1 - owner), static_cast<int16_t>(1 - slot), pending)) {
            MugginsSlot = slot > 1 ? 3 : 1;
            return;
        }
    }
    if (CheckGameOver(false)) return;
    const int16_t trueCount = CountHandPoints(TableCards, owner);
    // With MiscountOdds at 0 the figure is always the true count. Each miscount raises
    // ComputerMistakes, which MiscountThreshold subtracts, so later miscounts grow rarer.
    const int16_t figure = HumanExtension.MiscountOdds != 0 ? MiscountHand(TableCards, owner) : trueCount;
    if (figure != trueCount) ComputerMistakes = static_cast<int16_t>(ComputerMistakes + 1);
    // -1 marks this as the computer's own claim for SubmitComputerFigure.
    ComputerAccepts = -1;
    ArmComputerCount(owner, slot, figure, trueCount);
}

void PrepareComputerFigure(int16_t owner, int16_t slot)
{
    const int16_t trueCount = CountHandPoints(TableCards, owner);
    // ComputerAccepts is left as the challenging verdict set it (0), so at submission this figure
    // settles the player's count instead of being announced.
    const int16_t figure = MiscountHand(TableCards, owner);
    if (figure != trueCount) ComputerMistakes = static_cast<int16_t>(ComputerMistakes + 1);
    ArmComputerCount(owner, slot, figure, trueCount);
    MugginsBusy = -1;
}

void MugginsTimerTick()
{
    if (!frmCrib) return;
    // One step lower per tick; MugginsTickRule compares the new value with the stored tick marks.
    MugginsCountdown = static_cast<int16_t>(MugginsCountdown - 1);
    const int slot = MugginsSlot & 3;
    QLineEdit* box = frmCrib->txtMuggins[static_cast<size_t>(slot)];
    platform::Image* button = frmCrib->btnMuggins[static_cast<size_t>(slot)];
    switch (MugginsTickRule(MugginsCountdown, MugginsVerdictTick, MugginsTypeTick, MugginsFlashTick,
                            HumanPlayer.GameSpeed.toInt())) {
    case MugginsTick::ShowVerdict: ShowVerdict(slot, ComputerAccepts != 0); break;
    case MugginsTick::CarryOutVerdict: CarryOutVerdict(slot); break;
    case MugginsTick::TypeFirstDigit:
        // A two-digit figure is typed in two steps: 12 shows "1" here and "12" at TypeFigure. A
        // one-digit figure leaves the box empty until then.
        if (ComputerFigure >= 10) box->setText(QString::number(ComputerFigure).left(1));
        else box->clear();
        break;
    case MugginsTick::TypeFigure: box->setText(QString::number(ComputerFigure)); break;
    case MugginsTick::PressButton:
        SetButtonPicture(button, QStringLiteral("ComputerMugginsHot"));
        // Repainted at once so the press shows before the next tick.
        button->repaint();
        break;
    case MugginsTick::ReleaseButton:
        SetButtonPicture(button, QStringLiteral("ComputerMuggins"));
        button->repaint();
        break;
    case MugginsTick::Nothing: break;
    case MugginsTick::Submit: SubmitComputerFigure(slot); break;
    }
}
