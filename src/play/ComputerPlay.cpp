#include "play/ComputerPlay.h"

#include "common/GameState.h"
#include "play/ComputerWeights.h"
#include "play/Pegging.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

constexpr int kSlots = 12;

// What the rules read of one move: the table slots, the count and the last two pile cards.
struct Move {
    int C = 0;
    int computer = 1;
    int seriesStart = 0;
    bool hand[kSlots + 1] = {};
    int V[kSlots + 1] = {};
    int R[kSlots + 1] = {};
    const CardInfo* L = nullptr;  // the last card on the pile
    const CardInfo* P = nullptr;  // the card before it

    bool Playable(int i) const { return hand[i] && C + V[i] <= 31; }
    bool PairsLast(int i) const { return L && L->Rank == R[i]; }
};

Move ReadMove(int count)
{
    Move m;
    m.C = count;
    m.computer = 1 - PlayerSeat;
    for (int i = 1; i <= kSlots; ++i) {
        const CardInfo& card = TableCards[i];
        m.hand[i] = card.Owner == m.computer && card.Played == 0;
        m.V[i] = card.Value;
        m.R[i] = card.Rank;
    }
    if (PileCount >= 1 && PileCount <= 8) m.L = &PlayPile[PileCount];
    if (PileCount >= 2 && PileCount <= 8) m.P = &PlayPile[PileCount - 1];
    m.seriesStart = SeriesStartOf(PlayPile, std::min<int>(PileCount, 8), count);
    return m;
}

// Whether card i with the latest cards of the series makes a run of three or more, as if it lay
// on the pile already.
bool MakesRun(const Move& m, int i)
{
    if (PileCount >= 8) return false;
    PileSlots pile = PlayPile;
    pile[PileCount + 1] = TableCards[i];
    return RunLength(pile, PileCount + 1, m.seriesStart) >= 3;
}

// Cards of the last card's rank the computer can see: on the pile, in its own hand (played or
// not) and the start card.
int RankInSight(const Move& m)
{
    const int rank = m.L->Rank;
    int seen = 0;
    for (int i = 1; i <= 8; ++i)
        if (PlayPile[i].Rank == rank) ++seen;
    for (int i = 1; i <= kSlots; ++i)
        if (TableCards[i].Owner == m.computer && TableCards[i].Rank == rank) ++seen;
    if (TableCards[13].Rank == rank) ++seen;
    return seen;
}

bool HandCardAbove(const Move& m, int i)
{
    for (int j = i + 1; j <= kSlots; ++j)
        if (m.hand[j]) return true;
    return false;
}

// The immediate plays, in their order; 0 when none applies.
int ImmediatePlay(const Move& m)
{
    const int C = m.C;
    if (PileCount > 1) {
        for (int i = 1; i <= kSlots; ++i) {
            if (!m.Playable(i) || !m.PairsLast(i)) continue;
            if (m.P->Rank == m.R[i]) return i;                                  // pair royal
            if (C + 3 * m.L->Value <= 31 && HandCardAbove(m, i)) return i;     // pair with a card behind it
        }
        for (int i = 1; i <= kSlots; ++i)
            if (m.Playable(i) && MakesRun(m, i)) return i;                      // run
        for (int i = 1; i <= kSlots; ++i)
            if (m.hand[i] && C + m.V[i] == 31) return i;                         // thirty-one
        const bool playerOut = !HoldsUnplayedCard(TableCards, PlayerSeat);
        for (int i = 1; i <= kSlots; ++i) {
            if (!m.Playable(i) || !m.PairsLast(i)) continue;                     // safe pair
            if (C + 2 * m.V[i] > 31 || playerOut || RankInSight(m) == 4) return i;
        }
    }
    for (int i = 1; i <= kSlots; ++i)
        if (m.hand[i] && C + m.V[i] == 15) return i;                             // fifteen
    if (PileCount > 0) {
        // The chance pair: one draw for each card that fits and pairs the last card, taken before
        // the tests that need no draw (a count of exactly 15, the card before being our own).
        for (int i = 1; i <= kSlots; ++i) {
            if (!m.Playable(i) || !m.PairsLast(i)) continue;
            const double draw = platform::Rnd();
            if (C < 15 && static_cast<int>(2 * draw) == 1) return i;
            if (C >= 15 && static_cast<int>(11 * draw) > 3) return i;
            if (C == 15) return i;
            if (m.P && m.P->Owner == m.computer) return i;
        }
    }
    return 0;
}

int WeightedPlay(const Move& m, int playLevel)
{
    PlayWeightSlots weights{};
    WeighComputerCards(m.C, playLevel, weights);
    int chosen = 0;
    int best = 0;
    for (int i = 1; i <= kSlots; ++i) {
        // Only the computer's own cards that fit under 31 can be chosen.
        if (TableCards[i].Owner != m.computer || !m.Playable(i)) continue;
        if (weights[i] >= 1 && weights[i] > best) {
            best = weights[i];
            chosen = i;
        }
    }
    return chosen;
}

int Fallback(const Move& m)
{
    const int C = m.C;
    int chosen = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (!m.hand[i] || C + m.V[i] <= 15 || C + m.V[i] > 31 || m.V[i] == 5) continue;
        if (chosen == 0 || m.R[i] > m.R[chosen]) chosen = i;
    }
    if (chosen) return chosen;
    for (int i = 1; i <= kSlots; ++i) {
        if (!m.Playable(i)) continue;
        if (m.V[i] == 5 ? C + 5 > 17 : C + m.V[i] != 5) return i;
    }
    for (int i = 1; i <= kSlots; ++i)
        if (m.Playable(i)) return i;
    return 0;
}

}  // namespace

int16_t ComputerPlayLevel()
{
    switch (HumanExtension.DifficultyLevel) {
    case 1: return 7;
    case 2: return 0;
    default: return static_cast<int16_t>(std::min<int>(ComputerPlayer.RecordNumber, 7));
    }
}

int ThinkDelaySeconds(int handCards, int gameSpeed)
{
    int seconds = handCards > 0 ? static_cast<int>(handCards * platform::Rnd()) + 1 : 1;
    if (gameSpeed > 2) seconds -= 1;
    else if (gameSpeed > 0) seconds -= static_cast<int>(platform::RoundHalfEven(platform::Rnd()));
    return std::max(seconds, 0);
}

int16_t ChooseComputerCard(int count, int playLevel)
{
    const Move m = ReadMove(count);
    int slot = ImmediatePlay(m);
    if (!slot) slot = WeightedPlay(m, playLevel);
    if (!slot) slot = Fallback(m);
    return static_cast<int16_t>(slot);
}
