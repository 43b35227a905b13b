#include "common/Tagged.h"

#include "platform/Numbers.h"

#include <cmath>

double Tagged::toDouble() const
{
    if (type == Text) return platform::LeadingNumber(text);
    return number;
}

int Tagged::toInt() const
{
    // A value from a file may be anything a double holds: out of range it saturates, NaN is 0.
    return platform::SaturateToInt(platform::RoundHalfEven(toDouble()));
}
