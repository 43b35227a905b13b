/*
 * Holds the computer's side of manual counting and the settling of disputed counts, working on
 * values passed in, the game state's settings and random draws. A weight becomes a miss chance in
 * MiscountThreshold, and CountsRight draws against it. MiscountOnce and MiscountHand use
 * CountsRight to build the computer's figure, ScheduleComputerCount times its typing, and
 * MugginsTickRule turns each countdown value into one action. JudgePlayerCount decides whether to
 * accept or challenge the player's count. ResolveMuggins returns a Settlement: an ordered list of
 * pad lines and peg steps for the caller to apply, plus counters to bump.
 */
#include "muggins/MugginsRules.h"

#include "common/GameState.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// Row separator inside one pad entry, as AddLine expects.
const QString kLineBreak = QStringLiteral("\r\n");

int Nearest(double value)
{
    // Halves round to even before saturating: 2.5 gives 2 and 3.5 gives 4.
    return platform::SaturateToInt(platform::RoundHalfEven(value));
}

// A whole number 1..N drawn from the generator.
int Draw(int n)
{
    // With Rnd below 1, the result lies in 1..n. Example: Rnd 0.37 with n 200 gives floor(75) =
    // 75.
    return static_cast<int>(std::floor(platform::Rnd() * n + 1));
}

QString T(const char* key)
{
    return Translate(QString::fromLatin1(key), {});
}

QString Num(int value)
{
    return QString::number(value);
}

// Pieces joined by one blank each.
QString Join(std::initializer_list<QString> pieces)
{
    QString text;
    bool first = true;
    for (const QString& piece : pieces) {
        if (!first) text += QLatin1Char(' ');
        text += piece;
        first = false;
    }
    return text;
}

// "point" with its plural "s" unless the number is 1 (or -1 too with MinusOneToo).
QString Points(int n, bool minusOneToo = false)
{
    // Points(1) is "point", while Points(0) and Points(2) are "points"; Points(-1, true) is
    // "point" for a net loss of one.
    return T("point") + ((n == 1 || (minusOneToo && n == -1)) ? QString() : QStringLiteral("s"));
}

// The five cards MiscountHand looks at: up to four of the owner, then the start card.
struct FiveCards {
    CardInfo card[5];
    int held = 0;
};

FiveCards GatherCards(const CardSlots& cards, int owner)
{
    // Slots 1..12 are scanned for up to four cards of Owner (a crib uses seat + 2), and slot 13 is
    // always the start card.
    FiveCards five;
    for (int slot = 1; slot <= 12 && five.held < 4; ++slot)
        if (cards[slot].Owner == owner) five.card[five.held++] = cards[slot];
    five.card[4] = cards[13];
    return five;
}

int MiscountOnce(const FiveCards& five, int owner, const MugginsOdds& odds, int mistakes)
{
    auto passes = [&](int weight) { return CountsRight(weight, odds, mistakes); };
    const CardInfo* c = five.card;
    // Index 4 is the start card; a hand short of four cards has gaps that take no part.
    auto present = [&](int i) { return i == 4 || i < five.held; };
    int total = 0;

    // Fifteens: five flags counted up, the start card's flag the fastest.
    for (int n = 1; n < 32; ++n) {
        int sum = 0, size = 0;
        bool usable = true;
        for (int i = 0; i < 5; ++i) {
            if (!(n & (1 << (4 - i)))) continue;
            // A subset that touches a missing card is dropped whole, even if its other cards sum
            // to 15.
            if (!present(i)) usable = false;
            sum += c[i].Value;
            ++size;
        }
        if (!usable || sum != 15 || size < 2) continue;
        const bool withStart = (n & 1) != 0;
        bool counted = false;
        // A two-card fifteen without the start card is always seen; with it, it is seen when the
        // start card is a 5 or the draw passes. Larger sets pass or fail with their own weight.
        if (size == 2) counted = !withStart || c[4].Value == 5 || passes(10);
        else if (size == 3) counted = passes(withStart ? 20 : 5);
        else if (size == 4) counted = passes(withStart ? 25 : 10);
        else counted = passes(20);
        if (counted) total += 2;
    }

    // Pairs.
    for (int i = 0; i < 4; ++i) {
        if (!present(i)) continue;
        for (int j = i + 1; j < 5; ++j) {
            if (!present(j) || c[i].Rank != c[j].Rank) continue;
            // A pair with the start card has weight 15, a pair within the hand weight 5; each pair
            // seen adds 2.
            if (passes(j == 4 ? 15 : 5)) total += 2;
        }
    }

    // Runs: the hand's ranks, the start card's only when it is noticed.
    int counts[15] = {};
    for (int i = 0; i < five.held; ++i)
        if (c[i].Rank >= 1 && c[i].Rank <= 13) ++counts[c[i].Rank];
    if (passes(5) && c[4].Rank >= 1 && c[4].Rank <= 13) ++counts[c[4].Rank];
    int length = 0, product = 1;
    for (int rank = 1; rank <= 14; ++rank) {
        if (rank <= 13 && counts[rank] > 0) {
            ++length;
            product *= counts[rank];
            continue;
        }
        // A run scores length times the product of its rank counts. Example: 3, 4, 4, 5 gives
        // length 3, product 2, so 6 points for two runs of three.
        if (length >= 3) total += length * product;
        length = 0;
        product = 1;
    }

    // Flush.
    if (five.held == 4 && c[1].Suit == c[0].Suit && c[2].Suit == c[0].Suit && c[3].Suit == c[0].Suit) {
        if (c[4].Suit == c[0].Suit) total += 5;
        else if (owner < 2) total += 4;
        else if (!passes(50)) total += 4;  // a crib flush without the start card, wrongly taken
    }

    // Nobs: at most one point from the Jacks.
    for (int i = 0; i < five.held; ++i) {
        if (c[i].Rank != 11) continue;
        if (c[i].Suit == c[4].Suit) {
            if (passes(60)) {
                total += 1;
                break;
            }
        } else if (!passes(4)) {
            total += 1;  // a Jack of another suit taken for the nob
            break;
        }
    }
    return total;
}

bool ChallengerIsPlayer(const CountDispute& d)
{
    return d.challenger == d.playerSeat;
}

int CounterSeat(const CountDispute& d)
{
    // Only two seats dispute a count, so the counter is whichever seat did not challenge.
    return 1 - d.challenger;
}

SettlementStep Line(int seat, const QString& text, int addToScore, bool hideName)
{
    SettlementStep step;
    step.kind = SettlementStep::Line;
    step.seat = seat;
    step.text = text;
    step.addToScore = addToScore;
    step.hideName = hideName;
    return step;
}

SettlementStep PointsStep(SettlementStep::Kind kind, int seat, int points)
{
    SettlementStep step;
    step.kind = kind;
    step.seat = seat;
    step.points = points;
    return step;
}

QString SubmittedText(const CountDispute& d)
{
    return Join({d.challengerName, T("submitted a score of"), Num(d.figure), Points(d.figure)});
}

}  // namespace

MugginsOdds CurrentMugginsOdds()
{
    // The player's miscount odds, the difficulty level and the computer player's record number, in
    // that order.
    return {HumanExtension.MiscountOdds, HumanExtension.DifficultyLevel, ComputerPlayer.RecordNumber};
}

int MiscountThreshold(int weight, const MugginsOdds& o, int mistakes)
{
    // Odds of 0, or more mistakes than the level's limit, give threshold 0: the count always comes
    // out right. Example: difficulty 2, odds 1, weight 20, no mistakes: e 9, base Nearest(2.5 - 6)
    // = -4, raised to Nearest(4) = 4, threshold (4 - 0) * 2 = 8.
    if (o.odds == 0) return 0;
    int e = 0, limit = 0;
    if (o.difficulty == 2) {
        e = 9;
        limit = 5;
    } else if (o.difficulty == 1) {
        e = 2;
        limit = 19;
    } else {
        // At any level other than 1 and 2, a higher record number lowers e, but never below 2.
        e = std::max(2, 10 - o.recordNumber);
        limit = 10;
    }
    if (mistakes > limit) return 0;
    int base = Nearest(std::fabs(weight / static_cast<double>(e - 1)) - (e - 3 * o.odds));
    if (weight >= 10 && weight / 10.0 + 2 > base) base = Nearest(weight / 10.0 + 2);
    return std::max(0, std::min(100, (base - mistakes) * (2 * o.odds)));
}

bool CountsRight(int weight, const MugginsOdds& o, int mistakes)
{
    const int threshold = MiscountThreshold(weight, o, mistakes);
    // A miss needs both draws of 1..200 to fall below the threshold. With threshold 8 each draw
    // misses on 1..7, so 7 in 200 per draw.
    if (threshold <= 0) return true;
    if (Draw(200) >= threshold) return true;
    return Draw(200) >= threshold;
}

bool CountsRight(int weight)
{
    return CountsRight(weight, CurrentMugginsOdds(), ComputerMistakes);
}

int16_t MiscountHand(const CardSlots& cards, int owner, const MugginsOdds& odds, int mistakes)
{
    const FiveCards five = GatherCards(cards, owner);
    // No hand makes 19, so the computer never claims it: such a total is counted again. The
    // loop ends at once in practice; the bound only guards a generator that always fails.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int total = MiscountOnce(five, owner, odds, mistakes);
        // A total is held within 0..29; if every attempt made 19, the true count is returned.
        if (total != 19) return static_cast<int16_t>(std::clamp(total, 0, 29));
    }
    return CountHandPoints(cards, owner);
}

int16_t MiscountHand(const CardSlots& cards, int owner)
{
    return MiscountHand(cards, owner, CurrentMugginsOdds(), ComputerMistakes);
}

CountSchedule ScheduleComputerCount(int trueCount, int gameSpeed)
{
    // Example with trueCount 12 and every Rnd at 0.5: spread 21, flash floor(10.5) + 10 = 20, type
    // 6 + 25 = 31, countdown 10 + 36 = 46. Above speed 2 these halve to 10, Nearest(15.5) = 16 and
    // 23.
    const double spread = trueCount / 2.0 + 15;
    CountSchedule s;
    s.flash = static_cast<int16_t>(std::floor(platform::Rnd() * spread) + 10);
    s.type = static_cast<int16_t>(std::floor(platform::Rnd() * 12) + s.flash + 5);
    s.countdown = static_cast<int16_t>(std::floor(platform::Rnd() * spread) + s.type + 5);
    if (gameSpeed > 2) {
        s.flash = static_cast<int16_t>(Nearest(s.flash / 2.0));
        s.type = static_cast<int16_t>(Nearest(s.type / 2.0));
        s.countdown = static_cast<int16_t>(Nearest(s.countdown / 2.0));
    }
    return s;
}

Verdict JudgePlayerCount(const CountJudgement& j)
{
    const int t = j.trueCount;
    const int c = j.claim;
    const int m = j.mistakes;
    const int caught = j.overcountsCaught;
    bool attentive = false;
    // After enough overcounts have been caught (more than 2 at difficulty 2, 9 at 1, 4 otherwise)
    // the computer is always attentive; otherwise attention is drawn with weight 25/(mistakes +
    // 1).
    if ((j.odds.difficulty == 2 && caught > 2) || (j.odds.difficulty == 1 && caught > 9) ||
        (j.odds.difficulty != 1 && j.odds.difficulty != 2 && caught > 4))
        attentive = true;
    else
        attentive = CountsRight(Nearest(25.0 / (m + 1)), j.odds, m);
    if (j.odds.odds == 0) attentive = true;

    Verdict v;
    bool challenge = false;
    // The first matching case decides. An attentive computer challenges any wrong claim, and a
    // claim of 19 is always challenged. A claim 1 or 2 over is caught only by chance, and letting
    // it pass adds a mistake. A correct claim is challenged rarely: 3 in 100 from 25 points, 1 in
    // 100 from 9, otherwise 1 in 200.
    if (c != t && attentive) challenge = true;
    else if (c == 19) challenge = true;
    else if (c >= t + 3) challenge = true;
    else if (c >= t && caught > 4) challenge = true;
    else if (c == t + 1 || c == t + 2) {
        challenge = CountsRight(Nearest(40.0 / (m + 1)), j.odds, m);
        if (!challenge) v.mistakesAdded = 1;
    } else if (c == t && t >= 25) challenge = Draw(100) > 96;
    else if (c == t && t >= 9) challenge = Draw(100) > 98;
    else if (c == t) challenge = Draw(200) > 199;
    else if (c >= t - 3) {
        challenge = CountsRight(Nearest(100.0 / (m + 1)), j.odds, m);
        if (!challenge) v.mistakesAdded = 1;
    } else {
        challenge = true;
    }
    v.accept = !challenge;

    bool pending = j.pending;
    // An unchallenged accept is shown on 7 of 10 draws (4..10), or always once pending is already
    // true.
    if (v.accept && !pending && Draw(10) > 3) pending = true;
    if (pending || challenge) {
        v.show = true;
        // Example: true count 12 at speed 2 gives Nearest(6 * 3) + 12 = 30 ticks.
        v.countdown = static_cast<int16_t>(Nearest(t / 2.0 * (5 - j.gameSpeed)) + 12);
    }
    return v;
}

MugginsTick MugginsTickRule(int c, int v, int y, int f, int s)
{
    // The tests run in order, so one countdown value yields one action. With type tick y at speed
    // 3, the full figure comes two ticks after its first digit.
    if (c == v && c > 0) return MugginsTick::ShowVerdict;
    if (c == v - 5) return MugginsTick::CarryOutVerdict;
    if (c == y) return MugginsTick::TypeFirstDigit;
    if (c == y - 5 + s) return MugginsTick::TypeFigure;
    if (c == f) return MugginsTick::PressButton;
    if (c == 2) return MugginsTick::ReleaseButton;
    if (c > 0) return MugginsTick::Nothing;
    return MugginsTick::Submit;
}

QString Possessive(const QString& name, bool capitalToo)
{
    // "James" takes "' " and "Bob" takes "'s "; a capital S counts only with capitalToo.
    const bool s = name.endsWith(QLatin1Char('s')) || (capitalToo && name.endsWith(QLatin1Char('S')));
    return s ? QStringLiteral("' ") : QStringLiteral("'s ");
}

QString AcceptedLine(const QString& acceptor, const QString& counter, bool capitalToo)
{
    // Example: Ann, "has accepted", Bob's, "score", then CR LF, with the fixed words translated.
    return acceptor + QLatin1Char(' ') + T("has accepted") + QLatin1Char(' ') + counter + Possessive(counter, capitalToo) +
           T("score") + kLineBreak;
}

int16_t ReadCount(const QString& text)
{
    const double value = platform::RoundHalfEven(platform::LeadingNumber(text));
    // The negated test also catches NaN: any value outside int16 range, or not a number, reads as
    // 0.
    if (!(value >= -32768 && value <= 32767)) return 0;
    return static_cast<int16_t>(value);
}

Settlement ResolveMuggins(const CountDispute& d)
{
    Settlement s;
    // A figure equal to the claim is an acceptance and gives only that line.
    if (d.figure == d.claim) {
        s.steps.push_back(Line(-1, AcceptedLine(d.challengerName, d.counterName), 0, false));
        return s;
    }
    // A claim of 0 pegged nothing, so the counter's back peg is not where that claim began.
    s.setRawScore = d.claim != 0;
    // A correct claim costs the challenger nothing but earns the counter a 1-point bonus, unless
    // the game is already over. A blank entry closes the dispute on the pad.
    if (d.claim == d.trueCount) {
        const int counter = CounterSeat(d);
        s.steps.push_back(Line(d.challenger, SubmittedText(d), 0, true));
        s.steps.push_back(Line(counter,
                               ChallengerIsPlayer(d) ? d.counterName + QStringLiteral(" did not miscount")
                                                     : Join({d.counterName, T("did not miscount")}),
                               0, true));
        if (!d.gameOver) {
            const QString opening = ChallengerIsPlayer(d) ? T("The score of") + QLatin1Char(' ') + Num(d.claim)
                                                          : QStringLiteral("The score of ") + Num(d.claim);
            s.steps.push_back(
                Line(counter, Join({opening, T("is correct and"), d.counterName, T("will receive a 1 point bonus")}), 1, false));
            s.steps.push_back(PointsStep(SettlementStep::Add, counter, 1));
        }
        s.steps.push_back(Line(-1, QString(), 0, false));
        return s;
    }
    // A true count below the claim is an overcount; above it, an undercount. Both mark the display
    // for correction.
    Settlement wrong = d.trueCount < d.claim ? ResolveOvercount(d) : ResolveUndercount(d);
    wrong.setRawScore = s.setRawScore;
    wrong.correctDisplay = true;
    return wrong;
}

Settlement ResolveOvercount(const CountDispute& d)
{
    Settlement s;
    const int counter = CounterSeat(d);
    const bool playerChallenges = ChallengerIsPlayer(d);
    const int t = d.trueCount, c = d.claim, f = d.figure;
    // A figure above an overcounted claim does not challenge the overcount: only lines are
    // written, with no points or counters.
    if (f > c) {
        s.steps.push_back(Line(d.challenger, SubmittedText(d), 0, true));
        s.steps.push_back(Line(counter, d.counterName + QStringLiteral(" did not undercount"), 0, true));
        s.steps.push_back(Line(d.challenger, QStringLiteral(" "), 0, true));
        return s;
    }
    // Example: true 8, claim 12, figure 10 gives set-back 10 and found 2, all to the challenger;
    // with figure 6, set-back 8, found 4, penalty 2, net 2.
    const int setBack = std::max(t, f);
    const int found = c - setBack;
    int net = found;
    // A player's catch adds 2 to the computer's mistakes; a computer's catch adds to
    // OvercountsCaught, which makes JudgePlayerCount more attentive.
    if (playerChallenges) s.computerMistakesAdded = 2;
    else s.overcountsCaughtAdded = 1;

    s.steps.push_back(Line(d.challenger, SubmittedText(d), 0, true));
    const QString setBackText =
        setBack == 1 ? Join({d.counterName, T("overcounted and will be set back to 1 point instead of"), Num(c)}) + kLineBreak
                     : Join({d.counterName, T("overcounted and will be set back to"), Num(setBack), T("points instead of"), Num(c)}) +
                           kLineBreak;
    // The set-back line shows the score the counter is set back to, whichever side counted, so
    // the pad never goes on showing a score the pegs have left.
    s.steps.push_back(Line(counter, setBackText, -found, false));
    s.steps.push_back(PointsStep(SettlementStep::Subtract, counter, found));
    // The counter's raw score never goes below 0; if what is left still reaches the winning score,
    // the counter wins and the challenger gets nothing.
    const int left = d.counterRaw - std::min(found, d.counterRaw);
    if (left >= d.winningScore) {
        const QString stillWins = counter == d.playerSeat
                                      ? d.counterName + QStringLiteral(" will still win despite overcounting")
                                      : Join({d.counterName, T("will still win despite overcounting")});
        s.steps.push_back(Line(counter, stillWins + kLineBreak, 0, false));
        return s;
    }

    const QString ending = setBack > 0 ? QLatin1Char(' ') + Join({T("in a"), Num(setBack), T("point hand")})
                                       : QLatin1Char(' ') + T("in a Zero point hand");
    const QString finding =
        (found == 1 ? Join({d.challengerName, T("will receive 1 point for finding an overcount of"), Num(c)})
                    : Join({d.challengerName, T("will receive"), Num(found), T("points for finding an overcount of"), Num(c)})) +
        ending;
    if (f >= t) {
        s.steps.push_back(Line(d.challenger, finding, found, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
    } else {
        const int penalty = t - f;
        net = found - penalty;
        s.steps.push_back(Line(d.challenger, finding, 0, false));
        if (playerChallenges) s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
        s.steps.push_back(Line(d.challenger,
                               Join({d.challengerName, T("will lose"), Num(penalty),
                                     penalty == 1 ? T("point for undercounting a") : T("points for undercounting a"), Num(setBack),
                                     T("point hand by submitting a score of"), Num(f), Points(f)}),
                               0, false));
        s.steps.push_back(Line(d.challenger, Join({T("For a Net Total of"), Num(net), Points(net, true)}), net, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
    }
    // A net of 0 adds no peg step. The net can be negative: claim 10, true 8, figure 3 gives found
    // 2, penalty 5, net -3.
    if (net != 0) s.steps.push_back(PointsStep(SettlementStep::Add, d.challenger, net));
    return s;
}

Settlement ResolveUndercount(const CountDispute& d)
{
    Settlement s;
    const int counter = CounterSeat(d);
    const bool playerChallenges = ChallengerIsPlayer(d);
    const int t = d.trueCount, c = d.claim, f = d.figure;
    // A figure below an undercounted claim challenges nothing; only lines are written.
    if (f < c) {
        s.steps.push_back(Line(d.challenger, SubmittedText(d), 0, true));
        s.steps.push_back(Line(counter, d.counterName + QStringLiteral(" did not overcount"), 0, true));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
        return s;
    }
    // Example: claim 6, true 10, figure 12 gives missed 10, found 4, penalty 2, net 2; figure 8
    // gives found 2 with no penalty.
    const int missed = std::min(f, t);
    const int found = missed - c;
    int net = found;
    // Only a player's catch raises the computer's mistakes; an undercount adds nothing to
    // OvercountsCaught.
    if (playerChallenges) s.computerMistakesAdded = 2;

    s.steps.push_back(Line(d.challenger, SubmittedText(d), 0, true));
    const QString missedText = found == 1 ? Join({d.challengerName, T("found 1 point missed by"), d.counterName})
                                          : Join({d.challengerName, T("found"), Num(found), T("points missed by"), d.counterName});
    // Once the game is over no points move; only the lines are written.
    if (d.gameOver) {
        s.steps.push_back(Line(d.challenger, missedText, 0, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
        // The counter's score stands: its line names it without a score tag (one point more
        // would be a score it never reached).
        s.steps.push_back(Line(counter, Join({d.counterName, T("still won despite undercounting")}), 0, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
        return s;
    }
    const QString receives = missedText + kLineBreak + Join({d.challengerName, T("receives"), Num(found), Points(found)});
    if (f <= t) {
        s.steps.push_back(Line(d.challenger, receives, found, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
    } else {
        const int penalty = f - t;
        net = found - penalty;
        s.steps.push_back(Line(d.challenger, receives, 0, false));
        if (playerChallenges) s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
        QString overPenalty;
        if (playerChallenges)
            overPenalty = Join({d.challengerName, T("will lose"),
                                Num(penalty) + (penalty == 1 ? QStringLiteral(" point for overcounting a ")
                                                             : QStringLiteral(" points for overcounting a ")) +
                                    Num(missed),
                                T("point hand by submitting a score of"), Num(f), Points(f)});
        else
            overPenalty = Join({d.challengerName, T("will lose"), Num(penalty), Points(penalty), T("for overcounting a"),
                                Num(missed), T("point hand by submitting a score of"), Num(f), Points(f)});
        s.steps.push_back(Line(d.challenger, overPenalty, 0, false));
        s.steps.push_back(Line(d.challenger, Join({T("For a Net Total of"), Num(net), Points(net, true)}), net, false));
        s.steps.push_back(Line(counter, QStringLiteral(" "), 0, true));
    }
    // As with an overcount, a net of 0 moves no pegs and a negative net takes points from the
    // challenger.
    if (net != 0) s.steps.push_back(PointsStep(SettlementStep::Add, d.challenger, net));
    return s;
}
