#pragma once
// Number helpers used everywhere: rounding, reading numbers out of texts, twips.
#include <QString>

namespace platform {

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 37.5 -> 38).
double RoundHalfEven(double value);

// The leading number of a text: blanks are ignored, "." is the decimal point whatever the
// locale, an optional sign and exponent are read, and a text without a number gives 0.
double LeadingNumber(const QString& text);

// True when the whole text (blanks around it aside) is a number.
bool IsNumeric(const QString& text);

// A whole number as an int: values beyond the int range are held at its ends, NaN gives 0.
int SaturateToInt(double value);

// 15 twips make one pixel.
constexpr double kTwipsPerPixel = 15.0;
inline int TwipsToPixels(double twips) { return SaturateToInt(RoundHalfEven(twips / kTwipsPerPixel)); }
inline double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// The shortest decimal text of a single-precision value, whole numbers without a decimal point
// ("11445", "5722.5", "-0.25").
QString FormatSingle(float value);

}  // namespace platform
