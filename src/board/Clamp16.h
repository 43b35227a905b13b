#pragma once
// Scores and counters are 16-bit: a sum that would overflow stops at the limit instead.
#include <algorithm>
#include <cstdint>

inline int16_t Clamp16(int value)
{
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}
