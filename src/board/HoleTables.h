#pragma once
// The hole tables of the four boards as constants: per seat, the points of holes -1 (start
// spot), 0 (zero hole), 1 to 120 (the track) and 121 (the game hole), in board design units.
#include "common/CardInfo.h"

#include <array>

namespace holetables {

// [seat][hole + 1]
using BoardTable = std::array<std::array<PegPoint, 123>, 2>;

extern const BoardTable kTwentyNineHoles;
extern const BoardTable kClassicHoles;
extern const BoardTable kQuickSprintsHoles;
extern const BoardTable kLostAndFoundHoles;

}  // namespace holetables
