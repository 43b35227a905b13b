/*
 * Weighs one split of a seat's six cards against every card that could be cut, reads the resulting
 * analysis text back into rows, and formats the numbers, averages and notes the tutor window
 * shows. EvaluateSplit writes one ScenarioLine per possible start card; ReadScenarios parses those
 * "name = hand, crib" lines into TutorRow values, which BothAveragesText and AverageText reduce
 * through RoundedQuotient.
 */
#include "game/CribTutor.h"

#include "common/GameState.h"
#include "game/Discard.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "platform/Numbers.h"

namespace {

// The line end ScenarioLine writes and ReadScenarios splits on; SuggestionNote also uses it to
// begin its second line.
const QString kCrLf = QStringLiteral("\r\n");

bool InSeatsSix(const CardSlots& Cards, int Seat, int number)
{
    // Slot 13 is left out, so the start card being tried never counts as held; Seat + 2 marks a
    // card of the seat's crib share.
    for (int slot = 1; slot <= 12; ++slot) {
        const CardInfo& card = Cards[slot];
        if (card.ImageIndex == number && (card.Owner == Seat || card.Owner == Seat + 2)) return true;
    }
    return false;
}

}  // namespace

bool SeatHoldsSixCards(const CardSlots& Cards, int Seat)
{
    int held = 0;
    for (int slot = 1; slot <= 12; ++slot) {
        const CardInfo& card = Cards[slot];
        // An ImageIndex outside 1..52 is not counted, even when the owner matches.
        if ((card.Owner == Seat || card.Owner == Seat + 2) && card.ImageIndex >= 1 && card.ImageIndex <= kCardCount) ++held;
    }
    return held >= 6;
}

QString EvaluateSplit(const CardSlots& Cards, int Seat, int Discard1, int Discard2)
{
    QString text;
    // Either discard slot outside 1..12 gives an empty text.
    if (Discard1 < 1 || Discard1 > 12 || Discard2 < 1 || Discard2 > 12) return text;
    // The start card goes into slot 13 of a copy: the caller's cards stay as they are.
    CardSlots work = Cards;
    CardInfo& start = work[13];
    const bool dealer = Seat == Dealer;
    // With six cards held, 46 numbers remain; the opponent's cards are tried too, as only Seat's
    // own are skipped.
    for (int t = 1; t <= kCardCount; ++t) {
        if (InSeatsSix(Cards, Seat, t)) continue;
        const CardInfo card = MakeCard(t, -1);
        // Only number, rank, value and suit go into slot 13; its Owner and other fields stay as
        // the copy had them.
        start.ImageIndex = card.ImageIndex;
        start.Rank = card.Rank;
        start.Value = card.Value;
        start.Suit = card.Suit;
        const int hand = CountHandPoints(work, Seat);
        int crib = ScoreDiscards(work[Discard1], work[Discard2], start);
        // Seen from Seat, a crib that goes to the opponent counts against it: a crib of 4 becomes
        // -4.
        if (!dealer) crib = -crib;
        text += ScenarioLine(t, hand, crib);
    }
    return text;
}

std::vector<TutorRow> ReadScenarios(QString& Scenarios)
{
    std::vector<TutorRow> rows;
    while (!Scenarios.isEmpty()) {
        const qsizetype equals = Scenarios.indexOf(QLatin1Char('='));
        if (equals < 0) break;
        TutorRow row;
        // For "Ace of Clubs = 8, -2" and CR LF, StartCard keeps "Ace of Clubs " with its blank,
        // and " 8" and " -2" go to LeadingNumber.
        row.StartCard = Scenarios.left(equals);
        Scenarios.remove(0, equals + 1);
        // A part without its "," or its line end is read to the end of the text.
        const qsizetype comma = Scenarios.indexOf(QLatin1Char(','));
        row.HandPoints = platform::SaturateToInt(platform::LeadingNumber(Scenarios.left(comma)));
        Scenarios.remove(0, comma < 0 ? Scenarios.size() : comma + 1);
        const qsizetype end = Scenarios.indexOf(kCrLf);
        row.CribValue = platform::SaturateToInt(platform::LeadingNumber(Scenarios.left(end)));
        Scenarios.remove(0, end < 0 ? Scenarios.size() : end + 2);
        rows.push_back(row);
    }
    // Also empties a rest left when the loop stops at a part without "=".
    Scenarios.clear();
    return rows;
}

QString NumberCell(int Value)
{
    return (Value >= 10 ? QString() : QStringLiteral(" ")) + QString::number(Value);
}

QString RoundedQuotient(long long Numerator, long long Denominator, int Decimals)
{
    if (Denominator == 0) return {};
    // Moving the sign into the numerator keeps the denominator positive, so the rounding below
    // deals only with magnitudes.
    if (Denominator < 0) {
        Numerator = -Numerator;
        Denominator = -Denominator;
    }
    // Any Decimals of 1 or more gives exactly one decimal.
    const long long scale = Decimals >= 1 ? 10 : 1;
    const bool negative = Numerator < 0;
    const long long magnitude = negative ? -Numerator : Numerator;
    // Whole units of the last decimal, a half rounded away from zero.
    const long long units = (2 * magnitude * scale + Denominator) / (2 * Denominator);
    QString text = QString::number(units / scale);
    if (Decimals >= 1) text += QLatin1Char('.') + QString::number(units % scale);
    // No sign when the result rounds to zero, so -1 / 100 reads "0.0", not "-0.0".
    if (negative && units != 0) text.prepend(QLatin1Char('-'));
    return text;
}

QString BothAveragesText(const std::vector<TutorRow>& Rows)
{
    if (Rows.empty()) return {};
    long long hand = 0, crib = 0;
    for (const TutorRow& row : Rows) {
        hand += row.HandPoints;
        crib += row.CribValue;
    }
    const auto n = static_cast<long long>(Rows.size());
    const QString avg = Translate(QStringLiteral("Avg."));
    return Translate(QStringLiteral("Hand")) + QLatin1Char(' ') + avg + QStringLiteral(" = ") + RoundedQuotient(hand, n, 1) +
           QString(7, QLatin1Char(' ')) + Translate(QStringLiteral("Crib")) + QLatin1Char(' ') + avg + QStringLiteral(" = ") +
           RoundedQuotient(crib, n, 1);
}

QString AverageText(const std::vector<TutorRow>& Rows)
{
    if (Rows.empty()) return {};
    long long total = 0;
    for (const TutorRow& row : Rows) total += row.HandPoints + row.CribValue;
    return Translate(QStringLiteral("Average")) + QStringLiteral(" = ") +
           RoundedQuotient(total, static_cast<long long>(Rows.size()), 0);
}

bool TutorCanApply(int Stage) { return Stage >= 4 && Stage <= 6; }

QString SuggestionNote(int Stage, const QString& ApplyCaption)
{
    QString note = Translate(QStringLiteral("The following selection"));
    // The button is named only while the split can still be applied.
    if (TutorCanApply(Stage)) {
        note += kCrLf + Translate(QStringLiteral("Click")) + QStringLiteral(" '") + ApplyCaption + QStringLiteral("' ") +
                Translate(QStringLiteral("to set your hand"));
    }
    return note;
}
