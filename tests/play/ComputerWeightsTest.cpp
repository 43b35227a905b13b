// The computer's card weights in the play, block by block and level by level.
#include "play/ComputerWeights.h"
#include "game/Cards.h"
#include "support/TestSupport.h"

#include <array>
#include <vector>

namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;
constexpr int A = 1, Q = 12, K = 13;

enum Side { Computer, Player };

struct TableCard {
    int slot;
    int rank, suit;
    Side side;
    bool played;
};

struct PileCard {
    int rank, suit;
    Side side;
};

using Weights = std::array<int, 12>;

struct LevelResult {
    int level;
    Weights weights;  // slots 1..12
};

struct WeightCase {
    const char* name;
    int playerSeat;
    int playerScore;
    int count;
    std::vector<PileCard> pile;
    std::vector<TableCard> table;
    std::vector<LevelResult> results;
};

CardInfo EmptySlot()
{
    CardInfo c;
    c.Suit = c.Value = c.ImageIndex = c.Rank = c.Played = c.Owner = -1;
    return c;
}

void SetUpTable(const WeightCase& c)
{
    PlayerSeat = static_cast<int16_t>(c.playerSeat);
    const int computer = 1 - c.playerSeat;
    auto ownerOf = [&](Side side) { return side == Computer ? computer : c.playerSeat; };
    Scores[c.playerSeat] = static_cast<int16_t>(c.playerScore);
    Scores[computer] = 60;
    for (int slot = 1; slot <= 13; ++slot)
        TableCards[slot] = EmptySlot();
    for (const TableCard& t : c.table) {
        TableCards[t.slot] = MakeCard((t.suit - 1) * 13 + t.rank, ownerOf(t.side));
        TableCards[t.slot].Played = t.played ? 1 : 0;
    }
    TableCards[13] = MakeCard(20, -1);
    PileCount = 0;
    for (const PileCard& p : c.pile) {
        ++PileCount;
        PlayPile[PileCount] = MakeCard((p.suit - 1) * 13 + p.rank, ownerOf(p.side));
    }
}

constexpr Weights Ones = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

Weights With(Weights base, std::initializer_list<std::pair<int, int>> slotWeights)
{
    for (const auto& [slot, weight] : slotWeights)
        base[slot - 1] = weight;
    return base;
}

std::vector<WeightCase> Cases()
{
    // The computer leads at an empty pile with Ace, Four, Seven, Eight: block 1 gives the Four 7
    // (Ace, a ten-card and Four make 15), block 3 the Eight 13, block 5b the Eight 1, block 7 two
    // to each and block 8 one to each. The Eight is led at every level.
    const std::vector<TableCard> lead = {{1, A, C, Computer, false}, {2, 4, D, Computer, false},
                                         {3, 7, H, Computer, false}, {4, 8, S, Computer, false},
                                         {5, 9, C, Player, false},   {6, 10, D, Player, false},
                                         {7, Q, H, Player, false},   {8, K, S, Player, false}};
    // The player has led a Six: the computer holds Four, Two, Queen, King.
    const std::vector<TableCard> afterSix = {{1, 4, C, Computer, false}, {2, 2, D, Computer, false},
                                             {3, Q, H, Computer, false}, {4, K, S, Computer, false},
                                             {5, 6, S, Player, true},    {6, 9, C, Player, false},
                                             {7, 10, D, Player, false},  {8, 3, H, Player, false}};
    // The player has led an Ace: the computer holds two Sevens, whose pair answer would make
    // fifteen (1 + 7 + 7).
    const std::vector<TableCard> twoSevens = {{1, A, C, Player, true},    {2, 7, C, Computer, false},
                                              {3, 9, S, Player, false},   {4, 10, H, Player, false},
                                              {5, 7, D, Computer, false}, {6, Q, D, Player, false}};
    // Count 14 after the computer's Five and the player's Nine; King, Queen and Ace left.
    const std::vector<TableCard> highCard = {{1, 5, C, Computer, true},  {2, 9, D, Player, true},
                                             {3, K, H, Computer, false}, {4, 2, C, Player, false},
                                             {6, Q, S, Computer, false}, {7, 3, D, Player, false},
                                             {8, A, D, Computer, false}, {9, 8, H, Player, false}};
    auto fiveAndSix = [](int fiveSlot, int sixSlot) {
        return std::vector<TableCard>{{1, 3, C, Player, true},
                                      {fiveSlot, 5, H, Computer, false},
                                      {sixSlot, 6, S, Computer, false},
                                      {4, 9, D, Player, false}};
    };

    return {
        {"Expert leads the Eight", 0, 0, 0, {}, lead,
         {{0, With({}, {{1, 3}, {2, 10}, {3, 3}, {4, 17}})},
          {1, With({}, {{1, 3}, {2, 10}, {3, 3}, {4, 17}})},
          {2, With({}, {{1, 3}, {2, 10}, {3, 3}, {4, 17}})},
          {3, With({}, {{1, 2}, {2, 9}, {3, 2}, {4, 16}})},
          {5, With({}, {{2, 7}, {4, 14}})},
          {7, With({}, {{2, 7}, {4, 14}})}}},
        {"the same lead from the other seat", 1, 0, 0, {}, lead,
         {{0, With({}, {{1, 3}, {2, 10}, {3, 3}, {4, 17}})}, {7, With({}, {{2, 7}, {4, 14}})}}},
        {"no near-pair weight once the player has 115", 0, 115, 0, {}, lead,
         {{0, With({}, {{1, 3}, {2, 10}, {3, 3}, {4, 16}})}, {7, With({}, {{2, 7}, {4, 13}})}}},
        // Block 9 answers the led Six by zeroing the Four and adding 1 to every other slot; the
        // caller keeps only the computer's slots.
        {"the King after a led Six", 0, 0, 6, {{6, S, Player}}, afterSix,
         {{0, With(Ones, {{1, 0}, {2, 4}, {3, 7}, {4, 8}})},
          {1, With(Ones, {{1, 0}, {2, 4}, {3, 7}, {4, 8}})},
          {2, With({}, {{1, 3}, {2, 3}, {3, 6}, {4, 7}})},
          {3, With({}, {{1, 2}, {2, 2}, {3, 5}, {4, 6}})},
          {5, With({}, {{4, 1}})},
          {7, Weights{}}}},
        // Blocks 3, 4 and 5c give the Sevens 24 and 6, block 7 three more each; block 8 halves
        // 27 and 9 to the even neighbours 14 and 4.
        {"the pair answer that makes fifteen halves the weight", 1, 0, 1, {{A, C, Player}}, twoSevens,
         {{7, With({}, {{2, 24}, {5, 6}})},
          {5, With({}, {{2, 24}, {5, 6}})},
          {3, With({}, {{2, 27}, {5, 9}})},
          {2, With({}, {{2, 14}, {5, 4}})},
          {0, With({}, {{2, 14}, {5, 4}})}}},
        // The King is the high card and the Ace the loner, dropped as nine below it.
        {"high single card", 0, 0, 14, {{5, C, Computer}, {9, D, Player}}, highCard,
         {{6, Weights{}},
          {5, With({}, {{3, 1}})},
          {3, With({}, {{3, 6}, {6, 5}, {8, 5}})},
          {2, With({}, {{3, 7}, {6, 6}, {8, 6}})}}},
        // 5a gives the Five 3 (the Three led two below it, the Six to follow); 5b gives the Six 1
        // whichever slot holds it.
        {"Five below Six", 0, 0, 3, {{3, C, Player}}, fiveAndSix(2, 3),
         {{7, With({}, {{2, 3}, {3, 1}})}}},
        {"Six below Five", 0, 0, 3, {{3, C, Player}}, fiveAndSix(3, 2),
         {{7, With({}, {{3, 3}, {2, 1}})}}},
    };
}

class ComputerWeightsTest : public GameTest {};

TEST_F(ComputerWeightsTest, WeightsFollowTheBlocksOfEachLevel)
{
    for (const WeightCase& c : Cases()) {
        for (const LevelResult& r : c.results) {
            SCOPED_TRACE(testing::Message() << c.name << ", level " << r.level);
            ResetGameState();
            SetUpTable(c);
            const auto tableBefore = TableCards;
            const auto pileBefore = PlayPile;
            PlayWeightSlots weights;
            WeighComputerCards(c.count, r.level, weights);
            for (int slot = 1; slot <= 12; ++slot)
                EXPECT_EQ(weights[slot], r.weights[slot - 1]) << "slot " << slot;
            EXPECT_EQ(TableCards, tableBefore);
            EXPECT_EQ(PlayPile, pileBefore);
        }
    }
}

}  // namespace
