#pragma once
// The one uniform random source of the game, r in [0, 1).
#include <cstdint>
#include <vector>

namespace platform {

double Rnd();
// Seeds from the clock (start-up, and where the game reseeds).
void Randomize();
// Tests: a fixed seed, or a script of values returned first (then the seeded generator goes on).
// ScriptRandom replaces any values still waiting; an empty list clears the script.
void SeedRandom(uint32_t seed);
void ScriptRandom(const std::vector<double>& values);

}  // namespace platform
