// Speed of the rules kernel: one explained count, the computer's exact discard choice, and every
// possible hand with every start card.
#include "common/GameState.h"
#include "game/Cards.h"
#include "game/Discard.h"
#include "game/HandScorer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

CardInfo EmptySlot()
{
    CardInfo c;
    c.Suit = c.Value = c.ImageIndex = c.Rank = c.Played = c.Owner = -1;
    return c;
}

CardSlots EmptyTable()
{
    CardSlots cards;
    for (int slot = 1; slot <= 13; ++slot)
        cards[slot] = EmptySlot();
    return cards;
}

// Five of Clubs, Five of Hearts, Jack of Spades, Six of Diamonds with the Four of Spades: 17
// points in seven lines.
void BM_CountHandWithExplanation(benchmark::State& state)
{
    CardSlots cards = EmptyTable();
    cards[1] = MakeCard(5, 0);
    cards[2] = MakeCard(31, 0);
    cards[3] = MakeCard(50, 0);
    cards[4] = MakeCard(19, 0);
    cards[13] = MakeCard(43, -1);
    QString explanation;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountHand(cards, 0, explanation));
        benchmark::DoNotOptimize(explanation.data());
    }
}
BENCHMARK(BM_CountHandWithExplanation);

// The computer's choice at Expert (exact over the 46 start cards), on a set of random deals.
void BM_ChooseDiscardExact(benchmark::State& state)
{
    ResetGameState();
    HumanExtension.DifficultyLevel = 2;
    std::mt19937 generator(1234);
    std::vector<CardSlots> deals;
    for (int d = 0; d < 64; ++d) {
        std::array<int, 52> pack;
        std::iota(pack.begin(), pack.end(), 1);
        std::shuffle(pack.begin(), pack.end(), generator);
        CardSlots cards = EmptyTable();
        for (int slot = 1; slot <= 12; ++slot)
            cards[slot] = MakeCard(pack[slot - 1], slot % 2);
        deals.push_back(cards);
    }
    Dealer = 1;
    size_t next = 0;
    for (auto _ : state) {
        CardSlots cards = deals[next++ % deals.size()];
        ChooseDiscard(cards, 1, false);
        benchmark::DoNotOptimize(cards[1].Owner);
    }
}
BENCHMARK(BM_ChooseDiscardExact)->Unit(benchmark::kMicrosecond);

// Every four-card hand with every one of the 48 other start cards: C(52,4) * 48 = 12,994,800
// counts. The spread of the points is the well-known one, which checks the scorer as a whole.
void BM_EveryHandWithEveryStartCard(benchmark::State& state)
{
    static constexpr int64_t kExpected[30] = {
        1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
        388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
        8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};
    std::array<CardInfo, 53> pack;
    for (int n = 1; n <= 52; ++n)
        pack[n] = MakeCard(n, 0);
    int64_t hands = 0;
    for (auto _ : state) {
        std::array<int64_t, 30> spread{};
        CardSlots cards = EmptyTable();
        for (int a = 1; a <= 49; ++a) {
            cards[1] = pack[a];
            for (int b = a + 1; b <= 50; ++b) {
                cards[2] = pack[b];
                for (int c = b + 1; c <= 51; ++c) {
                    cards[3] = pack[c];
                    for (int d = c + 1; d <= 52; ++d) {
                        cards[4] = pack[d];
                        for (int t = 1; t <= 52; ++t) {
                            if (t == a || t == b || t == c || t == d)
                                continue;
                            cards[13] = pack[t];
                            ++spread[static_cast<size_t>(CountHandPoints(cards, 0))];
                        }
                    }
                }
            }
        }
        hands = std::accumulate(spread.begin(), spread.end(), int64_t{0});
        if (!std::equal(spread.begin(), spread.end(), std::begin(kExpected)))
            state.SkipWithError("the spread of hand points is not the known one");
    }
    state.counters["hands"] = static_cast<double>(hands);
}
BENCHMARK(BM_EveryHandWithEveryStartCard)->Unit(benchmark::kMillisecond);

}  // namespace
