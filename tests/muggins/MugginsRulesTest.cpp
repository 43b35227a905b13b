// The rules of counting by hand as tables: the computer's chance of erring on a scoring item, its
// miscounts, its judgement of the player's claim, the timing of its turn and every case of the
// settlement of a challenged count with its exact pad lines.
#include "game/HandScorer.h"
#include "muggins/MugginsRules.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#include <set>
#include <vector>

namespace {

// The levels as MugginsOdds takes them in its second field: 0 normal, 1 easy, 2 expert.
constexpr int kNormal = 0, kEasy = 1, kExpert = 2;

// Draws that make every chance test fail (1 on the 1..200 scale) or pass (200).
void AllTestsFail()
{
    // Scripted draws are used in order; each test resets the script with ScriptRandom({}) when
    // done so no leftover draw reaches the next case.
    platform::ScriptRandom(std::vector<double>(400, 0.0));
}
void AllTestsPass()
{
    platform::ScriptRandom(std::vector<double>(400, 0.9999));
}

using MugginsRulesTest = GameTest;

// From the cases: expert at odds 2 with weight 10 gives 12, and two errors lower it by 2 × 2 × 2
// to 4; roster 9 counts as 8; easy at odds 4 is held at 100; odds 0 gives 0, as do more than 5
// errors at expert, 19 at easy or 10 at normal.
TEST_F(MugginsRulesTest, TheMiscountThresholdFollowsTheLevelTheOddsAndTheErrorsSoFar)
{
    struct Case {
        const char* what;
        int difficulty, record, odds, mistakes, weight, threshold;
    };
    const Case cases[] = {
        {"expert, odds 2, weight 10: the weight's floor of 3", kExpert, 1, 2, 0, 10, 12},
        {"normal against roster 5, weight 15 (3.5 is not above 5)", kNormal, 5, 2, 0, 15, 20},
        {"normal against roster 5, weight 6: 2.5 rounds to 2", kNormal, 5, 2, 0, 6, 8},
        {"normal against roster 9 counts as roster 8", kNormal, 9, 2, 0, 5, 36},
        {"normal against roster 1, odds 1, weight 60", kNormal, 1, 1, 0, 60, 16},
        {"each error lowers the threshold by twice the odds", kExpert, 1, 2, 2, 10, 4},
        {"easy at odds 4 is held at 100", kEasy, 1, 4, 0, 4, 100},
        {"easy at odds 4, a heavy item", kEasy, 1, 4, 0, 60, 100},
        {"odds 0: never", kEasy, 1, 0, 0, 60, 0},
        {"expert past 5 errors: never", kExpert, 1, 4, 6, 60, 0},
        {"easy past 19 errors: never", kEasy, 1, 4, 20, 60, 0},
        {"normal past 10 errors: never", kNormal, 1, 4, 11, 60, 0},
        {"normal at 10 errors still errs", kNormal, 9, 4, 10, 60, 100},
    };
    for (const Case& c : cases) {
        // The case lists difficulty first but MugginsOdds takes odds, difficulty and record in
        // that order, so the braces reorder the fields.
        const int m = MiscountThreshold(c.weight, {c.odds, c.difficulty, c.record}, c.mistakes);
        EXPECT_EQ(m, c.threshold) << c.what;
    }
}

TEST_F(MugginsRulesTest, AnItemIsMishandledOnlyWhenBothDrawsFallBelowTheThreshold)
{
    const MugginsOdds expert{2, kExpert, 1};  // weight 10: threshold 12
    struct Case {
        double first, second;
        bool right;
    };
    // floor(r * 200 + 1): 0.05 gives 11, 0.055 gives 12.
    const Case cases[] = {{0.05, 0.05, false}, {0.055, 0.0, true}, {0.05, 0.055, true}, {0.0, 0.0, false}};
    for (const Case& c : cases) {
        platform::ScriptRandom({c.first, c.second, 0.5});
        EXPECT_EQ(CountsRight(10, expert, 0), c.right) << c.first << " " << c.second;
        platform::ScriptRandom({});
    }
    // Where the computer cannot err no draw is taken.
    platform::ScriptRandom({0.25});
    // At odds 0 no draw is taken, so the scripted 0.25 is still the next value Rnd returns.
    EXPECT_TRUE(CountsRight(10, {0, kExpert, 1}, 0));
    EXPECT_DOUBLE_EQ(platform::Rnd(), 0.25);
}

// A seat's four cards on slots 1..4, the crib on 9..12, the start card on 13.
CardSlots Table(const std::vector<int>& hand, int start, int owner = 0)
{
    // Every slot starts as card 0 of owner -1, so slots the hand does not fill hold no card.
    CardSlots cards;
    for (int i = 1; i <= 13; ++i) cards[i] = MakeCard(0, -1);
    // An owner of 2 or more puts the four cards on the crib slots 9..12 instead of 1..4.
    int slot = owner >= 2 ? 9 : 1;
    for (int number : hand) cards[slot++] = MakeCard(number, owner);
    cards[13] = MakeCard(start, -1);
    return cards;
}
// Card numbers: (suit - 1) * 13 + rank, suits 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades.
constexpr int N(int rank, int suit) { return (suit - 1) * 13 + rank; }

TEST_F(MugginsRulesTest, WithEveryTestPassingTheComputerCountsRightAndAtOddsZeroItNeverErrs)
{
    platform::SeedRandom(17);
    const MugginsOdds easy{4, kEasy, 1};
    // Each deal puts 13 distinct cards on the table: slots 1-4 for owner 0, 5-8 for owner 1, 9-12
    // for owner 3 and 13 for the start, so both hands and the crib can be checked against the
    // exact count.
    for (int deal = 0; deal < 300; ++deal) {
        CardSlots cards;
        for (int i = 1; i <= 13; ++i) cards[i] = MakeCard(0, -1);
        std::set<int> used;
        for (int i = 1; i <= 13; ++i) {
            int number = 0;
            // A number already used is drawn again until a new one comes up.
            do number = static_cast<int>(platform::Rnd() * 52) + 1;
            while (!used.insert(number).second);
            cards[i] = MakeCard(number, i <= 4 ? 0 : (i <= 8 ? 1 : (i <= 12 ? 3 : -1)));
        }
        for (int owner : {0, 1, 3}) {
            const int16_t truth = CountHandPoints(cards, owner);
            // Odds 0 takes no draw, so the exact count is expected whatever the generator holds.
            EXPECT_EQ(MiscountHand(cards, owner, {0, kEasy, 1}, 0), truth) << "odds 0, deal " << deal;
            AllTestsPass();
            EXPECT_EQ(MiscountHand(cards, owner, easy, 0), truth) << "all tests passing, deal " << deal;
            platform::ScriptRandom({});
        }
    }
}

TEST_F(MugginsRulesTest, MiscountsNeverGive19AndStayWithin0To29)
{
    platform::SeedRandom(99);
    const MugginsOdds easy{4, kEasy, 1};
    std::set<int> seen;
    int wrong = 0;
    // Known hands with their exact counts, including 29 and a crib table, give MiscountHand room
    // to err up and down.
    const std::vector<CardSlots> tables = {
        Table({N(5, 1), N(5, 2), N(5, 3), N(11, 4)}, N(5, 4)),            // 29
        Table({N(4, 1), N(5, 2), N(6, 3), N(6, 4)}, N(5, 1)),              // 24
        Table({N(5, 1), N(5, 2), N(10, 3), N(11, 4)}, N(12, 1)),           // 14 + runs
        Table({N(3, 1), N(3, 2), N(4, 3), N(5, 4)}, N(4, 1)),              // 20
        Table({N(6, 1), N(7, 1), N(8, 1), N(9, 1)}, N(8, 2), 3),           // a crib with a four-card flush
    };
    for (const CardSlots& cards : tables) {
        // The crib table is recognised by its owner on slot 9, so it is counted as a crib.
        const int owner = cards[9].Owner == 3 ? 3 : 0;
        for (int i = 0; i < 400; ++i) {
            const int figure = MiscountHand(cards, owner, easy, 0);
            // A count of 19 cannot come from any hand, so a miscount never produces it; every
            // figure stays within 0..29.
            EXPECT_NE(figure, 19);
            EXPECT_GE(figure, 0);
            EXPECT_LE(figure, 29);
            seen.insert(figure);
            if (figure != CountHandPoints(cards, owner)) ++wrong;
        }
    }
    // Easy at odds 4 holds every threshold at 100, so random draws should give some wrong figures
    // and more than 8 distinct ones over 2000 counts.
    EXPECT_GT(wrong, 0) << "at the largest odds the computer miscounts now and then";
    EXPECT_GT(seen.size(), 8u);
}

TEST_F(MugginsRulesTest, ItemsTheComputerAlwaysSeesAndTheOnesItGetsWrong)
{
    const MugginsOdds easy{4, kEasy, 1};
    struct Case {
        const char* what;
        CardSlots cards;
        int owner;
        int allFailing;
    };
    // Traced for the first case: 10, J, Q, K with a 5 make four fifteens for 8, a run of four for
    // 4 and the nob for 1, so 13 exact and 12 with every test failing.
    const Case cases[] = {
        // 10, J, Q, K with a five start: four two-card fifteens with the five (always counted)
        // and the run of four; failing tests miss the nob of the Jack of hearts.
        {"fifteens with a five start", Table({N(10, 1), N(11, 3), N(12, 2), N(13, 4)}, N(5, 3)), 0, 12},
        // A Jack of clubs before the Jack of hearts: the false nob ends the Jacks, so at most 1.
        {"one point from Jacks at most", Table({N(11, 1), N(11, 3), N(2, 2), N(4, 4)}, N(9, 3)), 0, 1 + 0},
        // A crib flush without the start card is taken when the test fails.
        {"a crib's four-card flush", Table({N(2, 1), N(4, 1), N(6, 1), N(10, 1)}, N(13, 2), 3), 3, 4},
        // The same four cards as a hand always make their flush.
        {"a hand's four-card flush", Table({N(2, 1), N(4, 1), N(6, 1), N(10, 1)}, N(13, 2)), 0, 4},
    };
    for (const Case& c : cases) {
        AllTestsFail();
        EXPECT_EQ(MiscountHand(c.cards, c.owner, easy, 0), c.allFailing) << c.what;
        platform::ScriptRandom({});
    }
    // The Jack pair: with every test passing the pair of Jacks and the nob count.
    AllTestsPass();
    // The same Jack hand with every test passing gives the exact count, the pair of Jacks and the
    // nob.
    EXPECT_EQ(MiscountHand(cases[1].cards, 0, easy, 0), CountHandPoints(cases[1].cards, 0));
    platform::ScriptRandom({});
}

TEST_F(MugginsRulesTest, TheComputersTurnTakesLongerForARichHandAndHalvesAtHighSpeed)
{
    for (int speed : {0, 2}) {
        for (int truth : {0, 12, 29}) {
            for (int i = 0; i < 50; ++i) {
                // At speeds 0 and 2, flash is at least 10, type at least 5 ticks after flash,
                // countdown at least 5 after type and at least 20, and flash stays below 25 plus
                // half the true count.
                const CountSchedule s = ScheduleComputerCount(truth, speed);
                EXPECT_GE(s.flash, 10);
                EXPECT_LE(s.flash + 5, s.type);
                EXPECT_LE(s.type + 5, s.countdown);
                EXPECT_GE(s.countdown, 20);
                EXPECT_LT(s.flash, 10 + truth / 2.0 + 15);
            }
        }
    }
    // Draws of 0.1 at a true count of 10: flash floor(2) + 10 = 12, type floor(1.2) + 17 = 18,
    // countdown floor(2) + 23 = 25; at speed 3 halved to the even neighbour: 6, 9, 12.
    platform::ScriptRandom({0.1, 0.1, 0.1});
    CountSchedule s = ScheduleComputerCount(10, 0);
    EXPECT_EQ(s.flash, 12);
    EXPECT_EQ(s.type, 18);
    EXPECT_EQ(s.countdown, 25);
    platform::ScriptRandom({0.1, 0.1, 0.1});
    // Speed 3 halves each tick count, rounding to the even neighbour.
    s = ScheduleComputerCount(10, 3);
    EXPECT_EQ(s.flash, 6);
    EXPECT_EQ(s.type, 9);
    EXPECT_EQ(s.countdown, 12);
    platform::ScriptRandom({});
}

TEST_F(MugginsRulesTest, TheTickRulesTypeTheFigurePressTheButtonAndCarryOutAVerdict)
{
    struct Case {
        int c, v, y, f, speed;
        MugginsTick rule;
    };
    // Each row maps the five arguments to one MugginsTick; the speed column shifts the answer, so
    // at speed 4 a first argument of 19 already types the figure where speed 0 waits until 15.
    const Case cases[] = {
        {20, 0, 20, 12, 0, MugginsTick::TypeFirstDigit},
        {15, 0, 20, 12, 0, MugginsTick::TypeFigure},   // five ticks later at speed 0
        {19, 0, 20, 12, 4, MugginsTick::TypeFigure},   // one tick later at speed 4
        {12, 0, 20, 12, 0, MugginsTick::PressButton},
        {15, 0, 20, 15, 0, MugginsTick::TypeFigure},   // typing takes the tick the button would have
        {2, 0, 20, 12, 0, MugginsTick::ReleaseButton},
        {7, 0, 20, 12, 0, MugginsTick::Nothing},
        {0, 0, 20, 12, 0, MugginsTick::Submit},
        {10, 10, 0, 12, 0, MugginsTick::ShowVerdict},
        {5, 10, 0, 12, 0, MugginsTick::CarryOutVerdict},
        {11, 10, 0, 12, 4, MugginsTick::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MugginsTickRule(c.c, c.v, c.y, c.f, c.speed), c.rule) << "tick " << c.c << " verdict " << c.v;
}

// --- the computer's judgement ---------------------------------------------------------------

struct JudgeCase {
    const char* what;
    int truth, claim;
    MugginsOdds odds;
    int mistakes, caught;
    // Scripted in order; an empty list means the judgement is expected to take no draw.
    std::vector<double> draws;  // the draws the judgement takes, in order
    bool accept;
    // How many computer mistakes the verdict adds, 1 whenever an inattentive computer lets a wrong
    // claim pass.
    int mistakesAdded;
};

TEST_F(MugginsRulesTest, TheComputerChallengesByItsDecisionTable)
{
    // At odds 0 the computer is always attentive and challenges each wrong claim without a draw.
    const MugginsOdds none{0, kNormal, 1};
    const MugginsOdds easy{4, kEasy, 1};  // every threshold 100: draws decide
    const MugginsOdds normal{2, kNormal, 5};
    // Six draws of each kind cover every test a single judgement takes here.
    const std::vector<double> fail(6, 0.0), pass(6, 0.9999);
    // Correct claims at odds 0 are still challenged now and then, the chance set by the count: a
    // right 29 is challenged more readily than a right 12, and a right 4 only on the highest draw.
    // When inattentive, 19, three over and four under are always challenged, while one or two over
    // and three under pass and count as a mistake. Caught overcounts make the computer attentive
    // or suspicious by level: normal at five, expert at three, easy at five.
    const JudgeCase cases[] = {
        // Odds 0: attentive, every wrong claim is challenged.
        {"odds 0, one over", 12, 13, none, 0, 0, {}, false, 0},
        {"odds 0, one under", 12, 11, none, 0, 0, {}, false, 0},
        {"odds 0, a correct 12 is taken (draw 98)", 12, 12, none, 0, 0, {0.97}, true, 0},
        {"odds 0, a correct 12 is challenged on 99", 12, 12, none, 0, 0, {0.98}, false, 0},
        {"odds 0, a correct 29 is challenged above 96", 29, 29, none, 0, 0, {0.96}, false, 0},
        {"odds 0, a correct 29 is taken at 96", 29, 29, none, 0, 0, {0.95}, true, 0},
        {"odds 0, a correct 4 is challenged only on 200", 4, 4, none, 0, 0, {0.995}, false, 0},
        {"odds 0, a correct 4 is taken on 199", 4, 4, none, 0, 0, {0.99}, true, 0},
        // Inattentive (the attentiveness test fails): the bands decide.
        {"19 is always challenged", 20, 19, easy, 0, 0, fail, false, 0},
        {"three over is always challenged", 8, 11, easy, 0, 0, fail, false, 0},
        {"four under is always challenged", 8, 4, easy, 0, 0, fail, false, 0},
        {"one over unnoticed", 8, 9, easy, 0, 0, fail, true, 1},
        {"two over unnoticed", 8, 10, easy, 0, 0, fail, true, 1},
        {"three under unnoticed", 8, 5, easy, 0, 0, fail, true, 1},
        // Attentive by chance: every wrong claim is challenged.
        {"one over seen", 8, 9, easy, 0, 0, pass, false, 0},
        {"one under seen", 8, 7, easy, 0, 0, pass, false, 0},
        // Suspicion after caught overcounts.
        {"normal, five caught: a correct claim is challenged", 8, 8, normal, 0, 5, {}, false, 0},
        {"normal, five caught: an undercount is challenged", 8, 7, normal, 0, 5, {}, false, 0},
        {"normal, four caught: not yet attentive", 8, 9, {4, kNormal, 9}, 0, 4, fail, true, 1},
        {"expert, three caught: attentive", 8, 9, {4, kExpert, 1}, 0, 3, {}, false, 0},
        {"easy, ten caught: attentive and suspicious", 8, 8, easy, 0, 10, {}, false, 0},
        {"easy, five caught: suspicious of a correct claim", 8, 8, easy, 0, 5, fail, false, 0},
    };
    for (const JudgeCase& c : cases) {
        platform::ScriptRandom(c.draws);
        CountJudgement j;
        j.trueCount = c.truth;
        j.claim = c.claim;
        j.odds = c.odds;
        j.mistakes = c.mistakes;
        j.overcountsCaught = c.caught;
        // Each case is pending, so its verdict is always expected to show.
        j.pending = true;
        const Verdict v = JudgePlayerCount(j);
        EXPECT_EQ(v.accept, c.accept) << c.what;
        EXPECT_EQ(v.mistakesAdded, c.mistakesAdded) << c.what;
        EXPECT_TRUE(v.show) << c.what << ": a pending verdict always shows";
        platform::ScriptRandom({});
    }
}

TEST_F(MugginsRulesTest, AnAcceptNotAskedForShowsSevenTimesInTenAndTheCountdownFollowsTheTrueCount)
{
    CountJudgement j;
    j.trueCount = 12;
    j.claim = 12;
    j.odds = {0, kNormal, 1};
    j.pending = false;
    // The 2 % draw (accept), then the draw that decides whether the accept shows: 1..10 above 3.
    platform::ScriptRandom({0.0, 0.25});
    Verdict v = JudgePlayerCount(j);
    EXPECT_TRUE(v.accept);
    EXPECT_FALSE(v.show) << "a draw of 3 passes the accept silently";
    platform::ScriptRandom({0.0, 0.3});
    v = JudgePlayerCount(j);
    EXPECT_TRUE(v.show);
    EXPECT_EQ(v.countdown, 42) << "12 / 2 * 5 + 12";
    // A challenge always shows; true count 0 at speed 4 gives 12 ticks.
    j.trueCount = 0;
    j.claim = 3;
    j.gameSpeed = 4;
    // A wrong claim at odds 0 is challenged without a draw, so the script needs no third value;
    // the countdown comes from the true count and the speed, 12 ticks here.
    v = JudgePlayerCount(j);
    EXPECT_FALSE(v.accept);
    EXPECT_TRUE(v.show);
    EXPECT_EQ(v.countdown, 12);
    platform::ScriptRandom({});
}

// --- settling a challenged count -------------------------------------------------------------

constexpr int kPlayer = 0, kComputer = 1;

// L, Add and Sub build expected steps; fields a step kind does not use keep their defaults, which
// ExpectSettlement compares too.
SettlementStep L(int seat, const QString& text, int add = 0, bool hide = false)
{
    SettlementStep s;
    s.kind = SettlementStep::Line;
    s.seat = seat;
    s.text = text;
    s.addToScore = add;
    s.hideName = hide;
    return s;
}
SettlementStep Add(int seat, int points)
{
    SettlementStep s;
    s.kind = SettlementStep::Add;
    s.seat = seat;
    s.points = points;
    return s;
}
SettlementStep Sub(int seat, int points)
{
    SettlementStep s;
    s.kind = SettlementStep::Subtract;
    s.seat = seat;
    s.points = points;
    return s;
}

// The player Ann at seat 0 and the computer Brannock at seat 1; the counter started at 40.
CountDispute Dispute(int challenger, int truth, int claim, int figure, bool gameOver = false, int before = 40)
{
    CountDispute d;
    d.challenger = challenger;
    d.playerSeat = kPlayer;
    d.trueCount = truth;
    d.claim = claim;
    d.figure = figure;
    d.challengerName = challenger == kPlayer ? QStringLiteral("Ann") : QStringLiteral("Brannock");
    d.counterName = challenger == kPlayer ? QStringLiteral("Brannock") : QStringLiteral("Ann");
    d.counterBackPeg = before;
    d.counterRaw = before + claim;
    d.gameOver = gameOver;
    return d;
}

struct SettleCase {
    const char* what;
    CountDispute dispute;
    std::vector<SettlementStep> steps;
    int mistakes = 0;
    int caught = 0;
};

// The size is checked with ASSERT first so a step list of the wrong length stops before indexing
// past the shorter one; steps are compared in order, field by field.
void ExpectSettlement(const SettleCase& c)
{
    const Settlement s = ResolveMuggins(c.dispute);
    ASSERT_EQ(s.steps.size(), c.steps.size()) << c.what;
    for (size_t i = 0; i < s.steps.size(); ++i) {
        const SettlementStep& got = s.steps[i];
        const SettlementStep& want = c.steps[i];
        EXPECT_EQ(got.kind, want.kind) << c.what << ", step " << i;
        EXPECT_EQ(got.seat, want.seat) << c.what << ", step " << i;
        EXPECT_EQ(got.text, want.text) << c.what << ", step " << i;
        EXPECT_EQ(got.addToScore, want.addToScore) << c.what << ", step " << i;
        EXPECT_EQ(got.hideName, want.hideName) << c.what << ", step " << i;
        EXPECT_EQ(got.points, want.points) << c.what << ", step " << i;
    }
    EXPECT_EQ(s.computerMistakesAdded, c.mistakes) << c.what;
    EXPECT_EQ(s.overcountsCaughtAdded, c.caught) << c.what;
}

// A figure equal to the claim settles as one acceptance line with no score set and no display
// correction, even when both differ from the true count.
TEST_F(MugginsRulesTest, AFigureEqualToTheClaimIsAnAcceptanceEvenWhenBothAreWrong)
{
    const Settlement s = ResolveMuggins(Dispute(kComputer, 8, 12, 12));
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0], L(-1, "Brannock has accepted Ann's score\r\n"));
    EXPECT_FALSE(s.setRawScore);
    EXPECT_FALSE(s.correctDisplay);
    CountDispute d = Dispute(kPlayer, 8, 12, 12);
    // A counter name ending in s or S gets only an apostrophe; an empty name still gets "'s".
    for (const char* name : {"Jess", "JESS"}) {
        d.counterName = QString::fromLatin1(name);
        EXPECT_EQ(ResolveMuggins(d).steps[0].text, QStringLiteral("Ann has accepted %1' score\r\n").arg(name));
    }
    d.counterName.clear();
    EXPECT_EQ(ResolveMuggins(d).steps[0].text, "Ann has accepted 's score\r\n");
}

TEST_F(MugginsRulesTest, ARightClaimEarnsItsCounterABonusUnlessTheGameIsOver)
{
    // A right claim gives the challenger's figure line and a "did not miscount" line with names
    // hidden, then a 1 point bonus line with its Add step and a closing blank line; once the game
    // is over the bonus line and step are left out.
    const SettleCase cases[] = {
        {"the computer challenges the player's right 12",
         Dispute(kComputer, 12, 12, 10),
         {L(kComputer, "Brannock submitted a score of 10 points", 0, true), L(kPlayer, "Ann did not miscount", 0, true),
          L(kPlayer, "The score of 12 is correct and Ann will receive a 1 point bonus", 1), Add(kPlayer, 1), L(-1, "")}},
        {"the player challenges the computer's right 1",
         Dispute(kPlayer, 1, 1, 0),
         {L(kPlayer, "Ann submitted a score of 0 points", 0, true), L(kComputer, "Brannock did not miscount", 0, true),
          L(kComputer, "The score of 1 is correct and Brannock will receive a 1 point bonus", 1), Add(kComputer, 1),
          L(-1, "")}},
        {"a figure of one point", Dispute(kPlayer, 5, 5, 1),
         {L(kPlayer, "Ann submitted a score of 1 point", 0, true), L(kComputer, "Brannock did not miscount", 0, true),
          L(kComputer, "The score of 5 is correct and Brannock will receive a 1 point bonus", 1), Add(kComputer, 1),
          L(-1, "")}},
        {"the right claim has won the game: no bonus",
         Dispute(kComputer, 12, 12, 10, true),
         {L(kComputer, "Brannock submitted a score of 10 points", 0, true), L(kPlayer, "Ann did not miscount", 0, true),
          L(-1, "")}},
    };
    for (const SettleCase& c : cases) ExpectSettlement(c);
    EXPECT_TRUE(ResolveMuggins(Dispute(kComputer, 12, 12, 10)).setRawScore);
    // A claim of 0 pegged nothing: the counter's score is left as it is.
    EXPECT_FALSE(ResolveMuggins(Dispute(kComputer, 0, 0, 2)).setRawScore);
}

TEST_F(MugginsRulesTest, OvercountsAreSetBackAndTheFinderPaysForItsOwnUndercount)
{
    // An overcount sets the counter back to the true count with a Sub of the difference; the
    // finder gains that difference and loses its own shortfall below the truth, and the net is
    // pegged only when not 0. Traced: truth 8, claim 12, figure 6 gives a set-back of 4, a loss of
    // 2, a net of 2. A figure between truth and claim sets back only to the figure with no
    // penalty; a counter still at 121 or more after the set-back stops there. When the computer
    // finds the overcount one caught overcount is added, and when the player finds it the
    // computer's mistakes rise by 2.
    const SettleCase cases[] = {
        {"the computer finds it: hand 8, claim 12, figure 6",
         Dispute(kComputer, 8, 12, 6),
         {L(kComputer, "Brannock submitted a score of 6 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 8 points instead of 12\r\n", -4), Sub(kPlayer, 4),
          L(kComputer, "Brannock will receive 4 points for finding an overcount of 12 in a 8 point hand"),
          L(kComputer, "Brannock will lose 2 points for undercounting a 8 point hand by submitting a score of 6 points"),
          L(kComputer, "For a Net Total of 2 points", 2), L(kPlayer, " ", 0, true), Add(kComputer, 2)},
         0,
         1},
        {"the player finds it: a blank line of the counter after the finding",
         Dispute(kPlayer, 8, 12, 6),
         {L(kPlayer, "Ann submitted a score of 6 points", 0, true),
          L(kComputer, "Brannock overcounted and will be set back to 8 points instead of 12\r\n", -4), Sub(kComputer, 4),
          L(kPlayer, "Ann will receive 4 points for finding an overcount of 12 in a 8 point hand"), L(kComputer, " ", 0, true),
          L(kPlayer, "Ann will lose 2 points for undercounting a 8 point hand by submitting a score of 6 points"),
          L(kPlayer, "For a Net Total of 2 points", 2), L(kComputer, " ", 0, true), Add(kPlayer, 2)},
         2,
         0},
        {"a net of 0 pegs nothing",
         Dispute(kComputer, 8, 12, 4),
         {L(kComputer, "Brannock submitted a score of 4 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 8 points instead of 12\r\n", -4), Sub(kPlayer, 4),
          L(kComputer, "Brannock will receive 4 points for finding an overcount of 12 in a 8 point hand"),
          L(kComputer, "Brannock will lose 4 points for undercounting a 8 point hand by submitting a score of 4 points"),
          L(kComputer, "For a Net Total of 0 points"), L(kPlayer, " ", 0, true)},
         0,
         1},
        {"a net of 1",
         Dispute(kComputer, 8, 12, 5),
         {L(kComputer, "Brannock submitted a score of 5 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 8 points instead of 12\r\n", -4), Sub(kPlayer, 4),
          L(kComputer, "Brannock will receive 4 points for finding an overcount of 12 in a 8 point hand"),
          L(kComputer, "Brannock will lose 3 points for undercounting a 8 point hand by submitting a score of 5 points"),
          L(kComputer, "For a Net Total of 1 point", 1), L(kPlayer, " ", 0, true), Add(kComputer, 1)},
         0,
         1},
        {"a net of -1 takes a point off the finder",
         Dispute(kComputer, 8, 10, 5),
         {L(kComputer, "Brannock submitted a score of 5 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 8 points instead of 10\r\n", -2), Sub(kPlayer, 2),
          L(kComputer, "Brannock will receive 2 points for finding an overcount of 10 in a 8 point hand"),
          L(kComputer, "Brannock will lose 3 points for undercounting a 8 point hand by submitting a score of 5 points"),
          L(kComputer, "For a Net Total of -1 point", -1), L(kPlayer, " ", 0, true), Add(kComputer, -1)},
         0,
         1},
        {"set back to 1, a penalty of 1 point",
         Dispute(kComputer, 1, 4, 0),
         {L(kComputer, "Brannock submitted a score of 0 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 1 point instead of 4\r\n", -3), Sub(kPlayer, 3),
          L(kComputer, "Brannock will receive 3 points for finding an overcount of 4 in a 1 point hand"),
          L(kComputer, "Brannock will lose 1 point for undercounting a 1 point hand by submitting a score of 0 points"),
          L(kComputer, "For a Net Total of 2 points", 2), L(kPlayer, " ", 0, true), Add(kComputer, 2)},
         0,
         1},
        {"set back to 0: a Zero point hand",
         Dispute(kComputer, 0, 2, 0),
         {L(kComputer, "Brannock submitted a score of 0 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 0 points instead of 2\r\n", -2), Sub(kPlayer, 2),
          L(kComputer, "Brannock will receive 2 points for finding an overcount of 2 in a Zero point hand", 2),
          L(kPlayer, " ", 0, true), Add(kComputer, 2)},
         0,
         1},
        {"the figure between the truth and the claim: set back to the figure, no penalty",
         Dispute(kPlayer, 4, 10, 7),
         {L(kPlayer, "Ann submitted a score of 7 points", 0, true),
          L(kComputer, "Brannock overcounted and will be set back to 7 points instead of 10\r\n", -3), Sub(kComputer, 3),
          L(kPlayer, "Ann will receive 3 points for finding an overcount of 10 in a 7 point hand", 3),
          L(kComputer, " ", 0, true), Add(kPlayer, 3)},
         2,
         0},
        {"one point found",
         Dispute(kPlayer, 5, 6, 5),
         {L(kPlayer, "Ann submitted a score of 5 points", 0, true),
          L(kComputer, "Brannock overcounted and will be set back to 5 points instead of 6\r\n", -1), Sub(kComputer, 1),
          L(kPlayer, "Ann will receive 1 point for finding an overcount of 6 in a 5 point hand", 1),
          L(kComputer, " ", 0, true), Add(kPlayer, 1)},
         2,
         0},
        {"the counter who still wins after the set-back",
         Dispute(kComputer, 6, 10, 6, false, 115),
         {L(kComputer, "Brannock submitted a score of 6 points", 0, true),
          L(kPlayer, "Ann overcounted and will be set back to 6 points instead of 10\r\n", -4), Sub(kPlayer, 4),
          L(kPlayer, "Ann will still win despite overcounting\r\n")},
         0,
         1},
        {"a figure above an overcounted claim is on the wrong side",
         Dispute(kComputer, 4, 10, 12),
         {L(kComputer, "Brannock submitted a score of 12 points", 0, true), L(kPlayer, "Ann did not undercount", 0, true),
          L(kComputer, " ", 0, true)}},
        {"an empty box against an overcount: the whole true count is the penalty",
         Dispute(kPlayer, 6, 9, 0),
         {L(kPlayer, "Ann submitted a score of 0 points", 0, true),
          L(kComputer, "Brannock overcounted and will be set back to 6 points instead of 9\r\n", -3), Sub(kComputer, 3),
          L(kPlayer, "Ann will receive 3 points for finding an overcount of 9 in a 6 point hand"), L(kComputer, " ", 0, true),
          L(kPlayer, "Ann will lose 6 points for undercounting a 6 point hand by submitting a score of 0 points"),
          L(kPlayer, "For a Net Total of -3 points", -3), L(kComputer, " ", 0, true), Add(kPlayer, -3)},
         2,
         0},
    };
    for (const SettleCase& c : cases) ExpectSettlement(c);
    const Settlement wrongSide = ResolveMuggins(Dispute(kComputer, 4, 10, 12));
    // A figure above an overcounted claim is answered with "did not undercount" and turns on
    // correctDisplay.
    EXPECT_TRUE(wrongSide.correctDisplay) << "the true count shows with the claim beside it";
}

TEST_F(MugginsRulesTest, UndercountsGiveTheFinderWhatWasMissedButNeverTouchTheCounter)
{
    // An undercount gives the finder the points missed, 12 - 8 = 4, and no step touches the
    // counter's score; a figure above the truth costs the finder the excess, so 4 - 2 nets 2 and 1
    // - 1 nets nothing to peg. Once the game is over the finder gets nothing. A figure below the
    // claim, an empty box included, is on the wrong side, and when the player finds the computer's
    // undercount the computer's mistakes rise by 2.
    const SettleCase cases[] = {
        {"the computer finds the player's missed points",
         Dispute(kComputer, 12, 8, 12),
         {L(kComputer, "Brannock submitted a score of 12 points", 0, true),
          L(kComputer, "Brannock found 4 points missed by Ann\r\nBrannock receives 4 points", 4), L(kPlayer, " ", 0, true),
          Add(kComputer, 4)}},
        {"the player's figure above the truth: the player pays the difference",
         Dispute(kPlayer, 12, 8, 14),
         {L(kPlayer, "Ann submitted a score of 14 points", 0, true),
          L(kPlayer, "Ann found 4 points missed by Brannock\r\nAnn receives 4 points"), L(kComputer, " ", 0, true),
          L(kPlayer, "Ann will lose 2 points for overcounting a 12 point hand by submitting a score of 14 points"),
          L(kPlayer, "For a Net Total of 2 points", 2), L(kComputer, " ", 0, true), Add(kPlayer, 2)},
         2},
        {"the computer's figure above the truth, a penalty of 1",
         Dispute(kComputer, 12, 8, 13),
         {L(kComputer, "Brannock submitted a score of 13 points", 0, true),
          L(kComputer, "Brannock found 4 points missed by Ann\r\nBrannock receives 4 points"),
          L(kComputer, "Brannock will lose 1 point for overcounting a 12 point hand by submitting a score of 13 points"),
          L(kComputer, "For a Net Total of 3 points", 3), L(kPlayer, " ", 0, true), Add(kComputer, 3)}},
        {"the player's penalty of 1",
         Dispute(kPlayer, 12, 11, 13),
         {L(kPlayer, "Ann submitted a score of 13 points", 0, true),
          L(kPlayer, "Ann found 1 point missed by Brannock\r\nAnn receives 1 point"), L(kComputer, " ", 0, true),
          L(kPlayer, "Ann will lose 1 point for overcounting a 12 point hand by submitting a score of 13 points"),
          L(kPlayer, "For a Net Total of 0 points"), L(kComputer, " ", 0, true)},
         2},
        {"the undercounted claim has won the game: the finder gets nothing",
         Dispute(kComputer, 12, 8, 12, true),
         {L(kComputer, "Brannock submitted a score of 12 points", 0, true), L(kComputer, "Brannock found 4 points missed by Ann"),
          L(kPlayer, " ", 0, true), L(kPlayer, "Ann still won despite undercounting"), L(kPlayer, " ", 0, true)}},
        {"a figure below an undercounted claim is on the wrong side",
         Dispute(kPlayer, 12, 8, 6),
         {L(kPlayer, "Ann submitted a score of 6 points", 0, true), L(kComputer, "Brannock did not overcount", 0, true),
          L(kComputer, " ", 0, true)}},
        {"an empty box against an undercounted claim above 0 is on the wrong side",
         Dispute(kPlayer, 12, 8, 0),
         {L(kPlayer, "Ann submitted a score of 0 points", 0, true), L(kComputer, "Brannock did not overcount", 0, true),
          L(kComputer, " ", 0, true)}},
    };
    for (const SettleCase& c : cases) ExpectSettlement(c);
}

}  // namespace
