#include "play/ComputerWeights.h"

#include "common/GameState.h"
#include "platform/Numbers.h"

#include <cstdlib>

namespace {

constexpr int kSlots = 12;

// What the blocks read of the table, copied once per call.
struct Table {
    int V[kSlots + 1] = {};      // count value per slot
    int R[kSlots + 1] = {};      // rank per slot
    bool Hand[kSlots + 1] = {};  // the computer's unplayed hand cards
    bool Ours[kSlots + 1] = {};  // every slot the computer's seat owns, played or not
    int Lr = 0;                  // rank and value of the last card on the pile
    int Lv = 0;
    bool LIsPlayers = false;
};

bool Apart(int a, int b, int more) { return std::abs(a - b) > more; }

}  // namespace

void WeighComputerCards(int Count, int PlayLevel, PlayWeightSlots& PlayWeights)
{
    const int C = Count;
    const int computer = 1 - PlayerSeat;
    Table t;
    for (int i = 1; i <= kSlots; ++i) {
        const CardInfo& card = TableCards[i];
        t.V[i] = card.Value;
        t.R[i] = card.Rank;
        t.Ours[i] = card.Owner == computer;
        t.Hand[i] = t.Ours[i] && card.Played == 0;
    }
    if (PileCount >= 1 && PileCount <= 8) {
        const CardInfo& last = PlayPile[PileCount];
        t.Lr = last.Rank;
        t.Lv = last.Value;
        t.LIsPlayers = last.Owner == PlayerSeat;
    }
    const auto& V = t.V;
    const auto& R = t.R;
    const auto& hand = t.Hand;
    const int Lr = t.Lr;
    const int Lv = t.Lv;
    auto add = [&PlayWeights](int slot, int points) {
        PlayWeights[slot] = static_cast<int16_t>(PlayWeights[slot] + points);
    };

    // Block 1, ten between two cards: a pair of cards that makes 15 or 31 with a ten-card of the
    // player's played between them.
    if (C < 19) {
        for (int i = 1; i < kSlots; ++i) {
            if (!hand[i])
                continue;
            for (int j = i + 1; j <= kSlots; ++j) {
                if (!hand[j])
                    continue;
                const int total = C + V[i] + 10 + V[j];
                if (total != 15 && total != 31)
                    continue;
                for (int k = 1; k <= kSlots; ++k) {
                    if (!hand[k] || k == i || k == j)
                        continue;
                    if (R[k] == R[i])
                        add(i, 10);
                    else if (R[k] == R[j])
                        add(j, 10);
                }
                add(R[i] > R[j] ? i : j, 7);
            }
        }
    }

    // Block 2, fifteen neighbours: a card after which the player's fifteen card lies one away,
    // backed by cards that extend the run the player would then start.
    if (C < 13) {
        for (int i = 1; i <= kSlots; ++i) {
            if (!hand[i])
                continue;
            const int need = 15 - C - V[i];
            if (V[i] - need != 1 && V[i] - need != -1)
                continue;
            const int ext1 = V[i] < need ? V[i] + 2 : V[i] + 1;
            const int ext2 = V[i] < need ? V[i] - 1 : V[i] - 2;
            for (int j = 1; j <= kSlots; ++j) {
                if (hand[j] && (V[j] == ext1 || V[j] == ext2))
                    add(i, 6);
            }
        }
    }

    // Block 3, two cards to fifteen: play one, keep the other to answer with fifteen.
    if (C < 13) {
        for (int i = 1; i <= kSlots; ++i) {
            if (!hand[i])
                continue;
            const int need = 15 - C - V[i];
            if (need <= 0)
                continue;
            for (int j = 1; j <= kSlots; ++j) {
                if (!hand[j] || j == i || V[j] != need)
                    continue;
                if (V[i] > V[j])
                    add(i, 7);
                else
                    add(j, 6);
            }
        }
    }

    // Block 4, pairs and small counts.
    for (int i = 1; i <= kSlots; ++i) {
        if (!hand[i] || C + V[i] > 31 || R[i] == 5)
            continue;
        for (int j = i + 1; j <= kSlots; ++j) {
            if (hand[j] && R[j] == R[i] && C + 3 * V[i] <= 31 && C > 0)
                add(i, 9);
        }
        if (C < 5 && C + V[i] <= 4 && PileCount > 5)
            add(i, 5);
    }

    // Block 5, only while the player is not about to win.
    if (Scores[PlayerSeat] < 115) {
        // 5a, run gaps: a card two ranks from the last one, with a card to complete the run.
        if (C > 0) {
            for (int i = 1; i <= kSlots; ++i) {
                if (!hand[i] || C + V[i] >= 31 || (Lr - R[i] != 2 && Lr - R[i] != -2))
                    continue;
                const bool lastAbove = Lr - R[i] == 2;
                for (int j = 1; j <= kSlots; ++j) {
                    if (!hand[j])
                        continue;
                    if (lastAbove) {
                        if (R[j] == Lr + 1 && C + 3 * V[j] + 4 <= 31)
                            add(i, 3);
                        if (R[j] == R[i] - 1 && C + 3 * Lv + 2 <= 31)
                            add(i, 3);
                    } else {
                        if (R[j] == R[i] + 1 && C + 3 * V[i] <= 31)
                            add(i, 3);
                        if (R[j] == Lr - 1 && C + 3 * V[j] <= 31)
                            add(i, 3);
                    }
                }
            }
        }

        // 5b, near pairs: of two cards close in rank, lead the one that keeps the other as an
        // answer.
        for (int i = 1; i < kSlots; ++i) {
            if (!hand[i])
                continue;
            for (int j = i + 1; j <= kSlots; ++j) {
                if (!hand[j] || C + 3 * V[i] - 2 >= 31 || C + 3 * V[j] - 2 >= 31)
                    continue;
                const int distance = std::abs(R[i] - R[j]);
                if (distance == 2 && C + V[i] != 10 && C + V[j] != 10) {
                    if (C + V[i] == 21 && R[j] != 5 && Apart(Lr, R[j], 2))
                        add(j, 2);
                    if (C + V[j] == 21 && R[i] != 5 && Apart(Lr, R[i], 2))
                        add(i, 2);
                    if (R[i] == 5) {
                        if (PileCount > 0 && Apart(Lr, R[j], 2))
                            add(j, 2);
                    } else if (R[j] == 5) {
                        if (PileCount > 0 && Apart(Lr, R[i], 2))
                            add(i, 2);
                    } else if (PileCount > 0) {
                        if (!Apart(Lr, R[i], 2) && t.LIsPlayers && Apart(Lr, R[j], 2))
                            add(j, 2);
                        else if (!Apart(Lr, R[j], 2) && t.LIsPlayers && Apart(Lr, R[i], 2))
                            add(i, 2);
                    } else {
                        add(V[i] > V[j] ? i : j, 2);
                    }
                } else if (distance == 1 && C + V[j] != 10) {
                    if (C + V[i] == 21) {
                        if (R[j] != 5)
                            add(j, 2);
                    } else if (C + V[j] == 21) {
                        if (R[i] != 5)
                            add(i, 2);
                    } else if (R[i] == 5) {
                        add(j, 1);
                    } else if (R[j] == 5) {
                        add(i, 1);
                    } else if (C + V[i] == 10) {
                        add(j, 1);
                    } else {
                        add(V[i] > V[j] ? i : j, 1);
                    }
                }
            }
        }

        // 5c, pair traps: lead one of a pair to answer the player's pair with a pair royal.
        if (PileCount > 0) {
            for (int i = 1; i < kSlots; ++i) {
                if (!hand[i] || C + V[i] == 5 || V[i] == 5 || C + 3 * V[i] > 31)
                    continue;
                for (int j = i + 1; j <= kSlots; ++j) {
                    if (!hand[j] || R[j] != R[i])
                        continue;
                    if ((C == 4 && Lv == 4 && V[i] == 6) || (C == 6 && Lv == 6 && V[i] == 4))
                        continue;
                    add(i, 9);
                }
            }
        }
    }

    if (PlayLevel > 5)
        return;

    // Block 6, high single card: a card with no partner in hand is cheap to give away.
    {
        int high = 0;
        int loner = 0;
        for (int i = 1; i <= kSlots; ++i) {
            if (!hand[i] || C + V[i] >= 31)
                continue;
            bool paired = false;
            bool near = false;
            for (int j = 1; j <= kSlots; ++j) {
                if (!hand[j] || j == i)
                    continue;
                if (R[j] == R[i])
                    paired = true;
                else if (std::abs(R[j] - R[i]) < 3)
                    near = true;
            }
            if (paired)
                continue;
            if (high == 0 || R[i] > R[high])
                high = i;
            if (!near && (loner == 0 || (R[i] > R[loner] && R[i] != 5)))
                loner = i;
        }
        if (C > 11 && loner != 0 && V[high] - V[loner] > 4)
            loner = 0;
        if (loner != 0) {
            if (C + V[loner] >= 15 && C + V[loner] != 21 && V[loner] != 5)
                add(loner, 2);
        } else if (high != 0) {
            if (C + V[high] != 21 && V[high] != 5)
                add(high, 1);
        }
    }

    if (PlayLevel > 3)
        return;

    // Block 7, partners and safe counts.
    for (int i = 1; i <= kSlots; ++i) {
        if (!hand[i])
            continue;
        for (int j = 1; j <= kSlots; ++j) {
            if (j != i && t.Ours[j] && R[j] == R[i] && C + 2 * V[i] <= 31 && R[i] != 5)
                add(i, 1);
        }
    }
    for (int i = 1; i <= kSlots; ++i) {
        if (!hand[i])
            continue;
        const int total = C + V[i];
        if (total >= 15 && total <= 31 && total != 21 && total != 26)
            add(i, 3);
        if (total <= 31 && total != 5)
            add(i, 1);
        if (C < 19 && R[i] != 5)
            add(i, 1);
    }

    if (PlayLevel > 2)
        return;

    // Block 8, thirty-one pairs and the pair answer.
    if (C > 20) {
        for (int i = 1; i < kSlots; ++i) {
            if (!hand[i] || C + V[i] >= 31)
                continue;
            for (int j = i + 1; j <= kSlots; ++j) {
                if (hand[j] && C + V[i] + V[j] == 31)
                    add(R[i] > R[j] ? i : j, 1);
            }
        }
    }
    for (int i = 1; i <= kSlots; ++i) {
        if (PlayWeights[i] <= 0)
            continue;
        // A card whose pair answer would make fifteen or thirty-one for the player.
        const int answered = C + 2 * V[i];
        if (answered == 15)
            PlayWeights[i] = static_cast<int16_t>(platform::RoundHalfEven(PlayWeights[i] / 2.0));
        else if (answered == 31)
            add(i, -1);
        else
            add(i, 1);
    }

    // Block 9, answer to a four or a six led: four and six make ten, which any ten-card of the
    // player turns into fifteen.
    if (PlayLevel > 1 || PileCount != 1)
        return;
    const int led = PlayPile[1].Rank;
    const int avoid = led == 6 ? 4 : led == 4 ? 6 : 0;
    if (avoid == 0)
        return;
    for (int i = 1; i <= kSlots; ++i) {
        if (R[i] == avoid)
            PlayWeights[i] = 0;
        else
            add(i, 1);
    }
}
