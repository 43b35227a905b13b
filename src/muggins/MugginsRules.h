#pragma once
// The rules of counting by hand, apart from any window: how the computer counts and miscounts,
// how it judges the player's count, how its turn is timed, and how a challenged count is
// settled. Figures go in; verdicts, tick values, scoring-pad lines and points come out. The only
// outside things read here are the game's one random generator (every chance test draws from it)
// and the text lookup.
#include "game/Cards.h"

#include <QString>
#include <cstdint>
#include <vector>

// What steers the computer's mistakes: the player's miscount option (0..4, 0 = never), the
// difficulty (0 Normal, 1 Easy, 2 Expert) and the opponent's roster slot (1 the strongest).
struct MugginsOdds {
    int odds = 0;
    int difficulty = 0;
    int recordNumber = 1;
};
// The odds of the current player and opponent.
MugginsOdds CurrentMugginsOdds();

// One chance test of a scoring item of difficulty Weight: true when the computer handles it
// right. Mistakes is the computer's muggins errors so far in this game; past its level's limit
// it errs no more. The form without odds reads the current options and ComputerMistakes.
bool CountsRight(int weight, const MugginsOdds& odds, int mistakes);
// The test's threshold m 0..100: an item is mishandled when two draws of 1..200 both fall below
// it. 0 when the computer cannot err (odds 0, or past its level's limit of mistakes).
int MiscountThreshold(int weight, const MugginsOdds& odds, int mistakes);
bool CountsRight(int weight);

// The computer's count of Owner's four cards (a seat, or the seat + 2 for its crib) with the
// start card, every scoring item subject to a chance test: 0..29 and never 19 (a total of 19 is
// counted again with fresh draws). With every test passing it is CountHand's true count.
int16_t MiscountHand(const CardSlots& cards, int owner, const MugginsOdds& odds, int mistakes);
int16_t MiscountHand(const CardSlots& cards, int owner);

// When the computer's count shows, in ticks of 100 ms counted down: the Muggins button lights at
// Flash, the figure is typed from Type on, and it is submitted at 0 after Countdown ticks. A rich
// hand (TrueCount) takes longer; speeds 3 and 4 halve every value.
struct CountSchedule {
    int16_t flash = 0;
    int16_t type = 0;
    int16_t countdown = 0;
};
CountSchedule ScheduleComputerCount(int trueCount, int gameSpeed);

// The computer's judgement of the player's claim.
struct CountJudgement {
    int trueCount = 0;
    int claim = 0;
    MugginsOdds odds;
    int mistakes = 0;          // ComputerMistakes now
    int overcountsCaught = 0;  // OvercountsCaught now
    bool pending = false;      // the verdict is to be shown even when it accepts
    int gameSpeed = 0;
};
struct Verdict {
    bool accept = true;
    bool show = false;         // the timer is armed to show it on the verdict pair
    int mistakesAdded = 0;     // a wrong claim let pass where it might have been seen
    int16_t countdown = 0;     // ticks until the verdict is carried out (+ 5), when shown
};
Verdict JudgePlayerCount(const CountJudgement& judgement);

// What one tick of the computer's turn does, by the countdown value C after the tick's step, the
// verdict tick V (0 during a count), the type tick Y, the flash tick F and the game speed.
enum class MugginsTick {
    ShowVerdict,      // the verdict pair lights its answer
    CarryOutVerdict,  // the verdict is acted on and the show goes on
    TypeFirstDigit,   // the count box shows the figure's first digit (or empties for one digit)
    TypeFigure,       // the count box shows the whole figure
    PressButton,      // the computer's Muggins button lights
    ReleaseButton,    // ... and goes back
    Nothing,
    Submit,           // the figure is submitted
};
MugginsTick MugginsTickRule(int countdown, int verdictTick, int typeTick, int flashTick, int gameSpeed);

// A challenged count: the counter's claim (pegged already), the challenger's figure and the true
// count of the cards, with what the pad lines need.
struct CountDispute {
    int challenger = 0;   // the seat that typed the figure
    int playerSeat = 0;
    int trueCount = 0;
    int claim = 0;
    int figure = 0;
    QString challengerName;
    QString counterName;
    int counterBackPeg = 0;  // BackPegHoles of the counter: its score before the claim
    int counterRaw = 0;      // RawScores of the counter as the settlement finds it
    int winningScore = 121;
    bool gameOver = false;   // a side has won (CheckGameOver without announcement)
};

// One thing the settlement does, in order: a scoring-pad line (seat -1 for nobody), or points
// taken from or given to a seat.
struct SettlementStep {
    enum Kind { Line, Subtract, Add };
    Kind kind = Line;
    int seat = -1;
    QString text;
    int addToScore = 0;
    bool hideName = false;
    int points = 0;

    bool operator==(const SettlementStep&) const = default;
};

struct Settlement {
    bool setRawScore = false;       // the counter's RawScores becomes BackPegHoles + claim first
    bool correctDisplay = false;    // the slot shows the true count with the claim beside it
    int computerMistakesAdded = 0;  // the player caught the computer
    int overcountsCaughtAdded = 0;  // the computer caught the player counting too high
    std::vector<SettlementStep> steps;
};

// The whole settlement of a challenged count; the hand's total block that closes every case is
// the caller's. ResolveOvercount and ResolveUndercount are the two wrong-count cases (true count
// below, and above, the claim).
Settlement ResolveMuggins(const CountDispute& dispute);
Settlement ResolveOvercount(const CountDispute& dispute);
Settlement ResolveUndercount(const CountDispute& dispute);

// The possessive after a name in the acceptance lines: "' " after a final s (or S when
// CapitalToo), "'s " otherwise.
QString Possessive(const QString& name, bool capitalToo = true);
// "<acceptor> has accepted <counter>'s score" with its line break.
QString AcceptedLine(const QString& acceptor, const QString& counter, bool capitalToo = true);

// A caption or text read as a count: its leading number rounded half to even; 0 without one or
// when it does not fit 16 bits.
int16_t ReadCount(const QString& text);
