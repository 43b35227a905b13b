#include "game/Discard.h"

#include "common/GameState.h"
#include "game/CribTutor.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kSix = 6;

// The slots of Seat's first six cards in slot order, a card already marked for the crib
// included. Returns how many were found, at most six.
int FindSix(const CardSlots& Cards, int Seat, std::array<int, kSix>& six)
{
    int found = 0;
    for (int slot = 1; slot <= 12 && found < kSix; ++slot) {
        const int owner = Cards[slot].Owner;
        if (owner == Seat || owner == Seat + 2)
            six[found++] = slot;
    }
    return found;
}

// Whether the seat holds card number t in its hand or its crib share.
bool SeatHolds(const CardSlots& Cards, int Seat, int t)
{
    for (int slot = 1; slot <= 12; ++slot) {
        const CardInfo& card = Cards[slot];
        if (card.ImageIndex == t && (card.Owner == Seat || card.Owner == Seat + 2))
            return true;
    }
    return false;
}

// 3 for equal ranks, 2 for touching ones, 1 for two apart: how well two cards hold together.
int Closeness(const CardInfo& a, const CardInfo& b)
{
    switch (std::abs(a.Rank - b.Rank)) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

int Rounded(double value) { return static_cast<int>(platform::RoundHalfEven(value)); }

void SetWorkingStart(CardInfo& start, int number, int rank, int value, int suit)
{
    start.ImageIndex = static_cast<int16_t>(number);
    start.Rank = static_cast<int16_t>(rank);
    start.Value = static_cast<int16_t>(value);
    start.Suit = static_cast<int16_t>(suit);
}

// The crib estimate of the fixed-card levels, from the two discards and the level's weight:
// what the crib is likely worth to the dealer or likely gives away when the seat does not deal.
int CribEstimate(const CardInfo& d1, const CardInfo& d2, int weight, bool dealer)
{
    const int values = d1.Value + d2.Value;
    int estimate = 0;
    if (d1.Rank == d2.Rank)
        estimate = Rounded(1.5 * weight);
    if (values == 15)
        estimate = Rounded(1.5 * weight);
    if (dealer) {
        if (values == 15)
            estimate += weight;
        if (values == 5)
            estimate += Rounded(2.0 * weight / 5.0);
        return estimate;
    }
    for (const CardInfo* d : {&d1, &d2}) {
        if (d->Value == 5)
            estimate += weight;
        if (d->Rank == 11)
            estimate += 1;
    }
    if (values == 5)
        estimate += Rounded(weight / 2.0);
    if (values == 15)
        estimate += weight;
    return -estimate;
}

}  // namespace

QString ScenarioLine(int cardNumber, int handPoints, int cribValue)
{
    const CardInfo card = MakeCard(cardNumber, -1);
    return RankName(card.Rank, false) + QLatin1Char(' ') + Translate(QStringLiteral("of")) + QLatin1Char(' ') +
           SuitName(card.Suit) + QStringLiteral(" = ") + QString::number(handPoints) + QStringLiteral(", ") +
           QString::number(cribValue) + QStringLiteral("\r\n");
}

int16_t DiscardStrategyLevel(bool Tutor)
{
    if (Tutor)
        return 0;
    switch (HumanExtension.DifficultyLevel) {
    case 2: return 0;  // Expert
    case 1: return 5;  // Easy
    default: return ComputerPlayer.RecordNumber;
    }
}

int16_t ScoreDiscards(const CardInfo& Discard1, const CardInfo& Discard2, const CardInfo& StartCard)
{
    const CardInfo* cards[3] = {&Discard1, &Discard2, &StartCard};
    int points = 0;
    for (int subset = 1; subset < 8; ++subset) {
        int sum = 0;
        for (int i = 0; i < 3; ++i) {
            if (subset & (1 << i))
                sum += cards[i]->Value;
        }
        if (sum == 15)
            points += 2;
    }
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (cards[a]->Rank == cards[b]->Rank)
                points += 2;
        }
    }
    const int r1 = Discard1.Rank, r2 = Discard2.Rank, r3 = StartCard.Rank;
    const int low = std::min({r1, r2, r3});
    const int high = std::max({r1, r2, r3});
    if (high - low == 2 && r1 != r2 && r1 != r3 && r2 != r3)
        points += 3;
    for (const CardInfo* d : {&Discard1, &Discard2}) {
        if (d->Rank == 11 && d->Suit == StartCard.Suit)
            points += 1;
    }
    return static_cast<int16_t>(points);
}

DiscardChoice WeighDiscards(const CardSlots& Cards, int Seat, int StrategyLevel)
{
    DiscardChoice best;
    std::array<int, kSix> six{};
    if (FindSix(Cards, Seat, six) < kSix)
        return best;  // nothing to choose from; the caller leaves the cards alone

    CardSlots work = Cards;
    CardInfo& start = work[13];
    const bool dealer = Seat == Dealer;
    const bool exact = StrategyLevel <= 4;

    // Every card the seat does not hold can be cut, the opponent's cards too.
    std::array<int, kCardCount> candidates{};
    int candidateCount = 0;
    if (exact) {
        for (int t = 1; t <= kCardCount; ++t) {
            if (!SeatHolds(Cards, Seat, t))
                candidates[candidateCount++] = t;
        }
    }

    int weight = 0;
    if (StrategyLevel == 5)
        weight = 4;
    else if (StrategyLevel == 6 || StrategyLevel == 7)
        weight = 8;

    // Hand points and crib value per start card, of the discard being tried and of the best.
    std::array<int, kCardCount> hand{}, crib{}, bestHand{}, bestCrib{};
    bool first = true;

    for (int u = 0; u < kSix - 1; ++u) {
        for (int v = u + 1; v < kSix; ++v) {
            for (int k = 0; k < kSix; ++k)
                work[six[k]].Owner = static_cast<int16_t>(k == u || k == v ? Seat + 2 : Seat);
            const CardInfo& d1 = work[six[u]];
            const CardInfo& d2 = work[six[v]];

            int score = 0;
            if (exact) {
                for (int c = 0; c < candidateCount; ++c) {
                    const int t = candidates[c];
                    const CardInfo card = MakeCard(t, -1);
                    SetWorkingStart(start, t, card.Rank, card.Value, card.Suit);
                    hand[c] = CountHandPoints(work, Seat);
                    crib[c] = ScoreDiscards(d1, d2, start);
                    if (!dealer)
                        crib[c] = -crib[c];
                    score += hand[c] + crib[c];
                }
                // Touching or paired discards are worth keeping together in one's own crib and
                // dangerous to give away.
                if (std::abs(d1.Rank - d2.Rank) <= 1)
                    score += dealer ? 15 : -15;
            } else {
                if (StrategyLevel == 5)
                    SetWorkingStart(start, 11, 11, 10, 0);
                else if (StrategyLevel == 6 || StrategyLevel == 7)
                    SetWorkingStart(start, 5, 5, 5, 0);
                else if (StrategyLevel == 8)
                    SetWorkingStart(start, 1, 1, 1, 0);
                if (StrategyLevel <= 8)
                    score += CountHandPoints(work, Seat);
                score += CribEstimate(d1, d2, weight, dealer);
            }

            int tie = 0;
            for (int a = 0; a < kSix; ++a) {
                for (int b = a + 1; b < kSix; ++b) {
                    if (a != u && a != v && b != u && b != v)
                        tie += Closeness(work[six[a]], work[six[b]]);
                }
            }
            tie += dealer ? Closeness(d1, d2) : -Closeness(d1, d2);

            const auto score16 = static_cast<int16_t>(score);
            const auto tie16 = static_cast<int16_t>(tie);
            // The first discard tried is the one to beat, so the choice is always a discard that
            // was weighed, with its own score, even when every discard scores below nothing.
            if (first || score16 > best.Score || (score16 == best.Score && tie16 > best.TieValue)) {
                first = false;
                best.Score = score16;
                best.TieValue = tie16;
                best.Slot1 = six[u];
                best.Slot2 = six[v];
                bestHand = hand;
                bestCrib = crib;
            }
        }
    }

    // The scenario lines are only text for the tutor; build them once, for the chosen discard.
    if (exact) {
        for (int c = 0; c < candidateCount; ++c)
            best.Scenarios += ScenarioLine(candidates[c], bestHand[c], bestCrib[c]);
    }
    return best;
}

void ChooseDiscard(CardSlots& Cards, int Seat, bool Tutor)
{
    // The trials run on a copy, so slot 13 keeps whatever it held: a working start card left
    // there would keep the cut from ever turning up that card.
    if (Tutor && !SeatHoldsSixCards(Cards, Seat)) {
        RunCribTutor(Cards, Seat, DiscardChoice{});
        return;
    }
    const DiscardChoice choice = WeighDiscards(Cards, Seat, DiscardStrategyLevel(Tutor));
    if (choice.Slot1 != 0) {
        std::array<int, kSix> six{};
        FindSix(Cards, Seat, six);
        for (int slot : six)
            Cards[slot].Owner = static_cast<int16_t>(slot == choice.Slot1 || slot == choice.Slot2 ? Seat + 2 : Seat);
    }
    // The tutor shows the chosen split with its analysis (or says that there are no six cards to
    // weigh) and returns once the player closes it.
    if (Tutor)
        RunCribTutor(Cards, Seat, choice);
}
