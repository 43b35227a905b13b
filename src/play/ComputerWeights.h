#pragma once
// The computer's grading of its hand cards in the play, used once none of its immediate plays
// applies.
#include "common/CardInfo.h"

#include <cstdint>

// One weight per table slot 1..12.
using PlayWeightSlots = BoundedArray<int16_t, 1, 12>;

// Adds the weights of the computer's hand cards for the count and the play level (0 strongest,
// 7 weakest) to PlayWeights, which the caller clears first. Reads TableCards, PlayPile,
// PileCount, PlayerSeat and the player's score; changes nothing else. The answer to a led four
// or six touches every slot, so the caller keeps only the computer's own slots.
void WeighComputerCards(int Count, int PlayLevel, PlayWeightSlots& PlayWeights);
