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
// Tests: Randomize seeds with Seed instead of the clock, so a run that reseeds stays repeatable;
// a negative Seed gives the clock back.
void SetRandomizeSeed(int64_t seed);

}  // namespace platform
