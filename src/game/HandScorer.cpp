#include "game/HandScorer.h"

#include "language/Language.h"

#include <bit>

namespace {

struct WorkingCard {
    int Suit = 0;
    int Value = 0;
    int Rank = 0;
};

// W1..W4 are indices 0..3, the start card W5 is index 4. In the subset numbers of the fifteens
// W1 is the bit of value 16 and W5 the bit of value 1.
constexpr int kStart = 4;
constexpr int Bit(int index) { return 1 << (kStart - index); }

void AddLine(QString& explanation, const QString& line)
{
    explanation += line;
    explanation += QStringLiteral(".\r\n");
}

// The scoring rules, once. With Explain false no text is built at all, which keeps the discard
// choice (690 counts a decision) and the full enumeration cheap.
template <bool Explain>
int16_t Score(const CardSlots& Cards, int Owner, QString* Explanation)
{
    WorkingCard w[5];
    int held = 0;
    for (int slot = 1; slot <= 12 && held < 4; ++slot) {
        const CardInfo& card = Cards[slot];
        if (card.Owner == Owner)
            w[held++] = {card.Suit, card.Value, card.Rank};
    }
    // An empty start slot counts as a Jack of no suit; with no suit it makes no flush and no nobs.
    const CardInfo& start = Cards[13];
    w[kStart] = start.ImageIndex >= 1 ? WorkingCard{start.Suit, start.Value, start.Rank} : WorkingCard{0, 10, 11};

    // A seat short of four cards scores what it holds; the missing cards take no part.
    int present = Bit(kStart);
    for (int i = 0; i < held; ++i)
        present |= Bit(i);

    int total = 0;

    // Fifteens, subsets 1..31 in increasing order; each sum is the sum of the subset without its
    // lowest card plus that card.
    int sums[32];
    sums[0] = 0;
    for (int n = 1; n < 32; ++n) {
        const int lowest = std::countr_zero(static_cast<unsigned>(n));
        sums[n] = sums[n & (n - 1)] + w[kStart - lowest].Value;
        if ((n & ~present) != 0 || sums[n] != 15)
            continue;
        total += 2;
        if constexpr (Explain) {
            QString line;
            for (int i = 0; i <= kStart; ++i) {
                if (n & Bit(i)) {
                    if (!line.isEmpty())
                        line += QStringLiteral(" + ");
                    line += RankName(w[i].Rank, false);
                }
            }
            AddLine(*Explanation, line + QStringLiteral(" = ") + Translate(QStringLiteral("Fifteen for 2 points")));
        }
    }

    // Pairs: every two cards of one rank.
    for (int a = 0; a < kStart; ++a) {
        if (!(present & Bit(a)))
            continue;
        for (int b = a + 1; b <= kStart; ++b) {
            if (!(present & Bit(b)) || w[a].Rank != w[b].Rank)
                continue;
            total += 2;
            if constexpr (Explain)
                AddLine(*Explanation, Translate(QStringLiteral("Pair of")) + QLatin1Char(' ') + RankName(w[a].Rank, true) +
                                          QLatin1Char(' ') + Translate(QStringLiteral("for 2 points")));
        }
    }

    // Runs: walk the ranks Ace..King; the multiplier is the product of the counts of the run's
    // ranks. The Ace is low only.
    int counts[14] = {};
    for (int i = 0; i <= kStart; ++i) {
        if ((present & Bit(i)) && w[i].Rank >= 1 && w[i].Rank <= 13)
            ++counts[w[i].Rank];
    }
    int length = 0;
    int multiplier = 1;
    for (int rank = 1; rank <= 14; ++rank) {
        const bool endsAtKing = rank == 14;
        if (!endsAtKing && counts[rank] > 0) {
            ++length;
            multiplier *= counts[rank];
            continue;
        }
        if (length >= 3) {
            total += length * multiplier;
            if constexpr (Explain) {
                const QString points = Translate(QStringLiteral("points"));
                if (multiplier == 1)
                    AddLine(*Explanation, Translate(QStringLiteral("One Straight for")) + QLatin1Char(' ') +
                                              QString::number(length) + QLatin1Char(' ') + points);
                else if (endsAtKing)
                    AddLine(*Explanation, RankName(multiplier, false) + QLatin1Char(' ') +
                                              Translate(QStringLiteral("Straights for")) + QLatin1Char(' ') +
                                              QString::number(length * multiplier) + QLatin1Char(' ') + points);
                else
                    AddLine(*Explanation, RankName(multiplier, false) + QLatin1Char(' ') +
                                              Translate(QStringLiteral("Straights of")) + QLatin1Char(' ') +
                                              QString::number(length) + QLatin1Char(' ') + Translate(QStringLiteral("for")) +
                                              QLatin1Char(' ') + QString::number(length * multiplier) + QLatin1Char(' ') +
                                              points);
            }
        }
        length = 0;
        multiplier = 1;
    }

    // Flush: the four cards of one suit; a crib needs the start card too.
    if (held == 4 && w[1].Suit == w[0].Suit && w[2].Suit == w[0].Suit && w[3].Suit == w[0].Suit) {
        if (w[kStart].Suit == w[0].Suit) {
            total += 5;
            if constexpr (Explain)
                AddLine(*Explanation, Translate(QStringLiteral("Standard Flush including the Start Card for 5 points")));
        } else if (Owner >= 2) {
            if constexpr (Explain)
                AddLine(*Explanation,
                        Translate(QStringLiteral("In the crib you must have all five cards as a flush to receive points")));
        } else {
            total += 4;
            if constexpr (Explain)
                AddLine(*Explanation, Translate(QStringLiteral("Standard Flush for 4 points")));
        }
    }

    // Nobs: a Jack in hand of the start card's suit.
    if (start.ImageIndex >= 1) {
        for (int i = 0; i < held; ++i) {
            if (w[i].Rank != 11 || w[i].Suit != w[kStart].Suit)
                continue;
            total += 1;
            if constexpr (Explain)
                AddLine(*Explanation, Translate(QStringLiteral("Jack's suit matches the Start Card suit for 1 extra point")));
        }
    }

    return static_cast<int16_t>(total);
}

}  // namespace

int16_t CountHand(const CardSlots& Cards, int Owner, QString& Explanation)
{
    Explanation.clear();
    return Score<true>(Cards, Owner, &Explanation);
}

int16_t CountHandPoints(const CardSlots& Cards, int Owner)
{
    return Score<false>(Cards, Owner, nullptr);
}
