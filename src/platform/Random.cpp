/*
 * Serves uniform values in [0, 1). Values queued by ScriptRandom come out first, in order, and
 * after them the shared Mersenne Twister generator, which SeedRandom and Randomize reseed.
 */
#include "platform/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace platform {

namespace {
std::mt19937 gGenerator{5489u};
std::deque<double> gScript;
int64_t gRandomizeSeed = -1;
}  // namespace

double Rnd()
{
    // Scripted values are returned as they stand, without any check on their range.
    if (!gScript.empty()) {
        const double value = gScript.front();
        gScript.pop_front();
        return value;
    }
    // 32 random bits scaled by 2^-32: always below 1.
    return static_cast<double>(gGenerator()) * (1.0 / 4294967296.0);
}

void Randomize()
{
    // With a test seed of zero or more, every Randomize restarts the same sequence. The seed is
    // cut to its low 32 bits.
    if (gRandomizeSeed >= 0) {
        gGenerator.seed(static_cast<uint32_t>(gRandomizeSeed));
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The 64-bit tick count is split into two halves, so both halves feed the seed.
    std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32)};
    gGenerator.seed(seed);
}

void SeedRandom(uint32_t seed)
{
    gGenerator.seed(seed);
}

void SetRandomizeSeed(int64_t seed)
{
    gRandomizeSeed = seed;
}

void ScriptRandom(const std::vector<double>& values)
{
    gScript.assign(values.begin(), values.end());
}

}  // namespace platform
