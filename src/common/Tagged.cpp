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
    return static_cast<int>(platform::RoundHalfEven(toDouble()));
}
