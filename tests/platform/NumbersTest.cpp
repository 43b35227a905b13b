/*
 * Exercises the number helpers of the platform layer: twips turned into pixels and held within the
 * int range, rounding that sends halves to the even neighbour, reading the number at the start of
 * a text, telling whether a whole text is one number, and writing a float as the shortest text
 * that reads back to it. The pixel checks rely on 15 twips to a pixel.
 */
#include "platform/Numbers.h"
#include "support/TestSupport.h"

#include <cmath>
#include <limits>

namespace {

using platform::FormatSingle;
using platform::IsNumeric;
using platform::LeadingNumber;
using platform::RoundHalfEven;

// Sizes and places from anywhere turn into pixels without overflowing.
TEST(Numbers, TwipsBeyondTheIntRangeAreHeldAtItsEnds)
{
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const struct {
        double twips;
        int pixels;
    } cases[] = {
        {1e30, most}, {-1e30, least}, {4e10 * 15, most}, {-4e10 * 15, least}, {HUGE_VAL, most},
        {-HUGE_VAL, least}, {NAN, 0}, {15.0 * most, most}, {-15.0 * 1000, -1000},
    };
    // Infinities are held at the int ends like large finite values, NaN gives 0, and -15000 twips
    // is -1000 pixels.
    for (const auto& c : cases) EXPECT_EQ(platform::TwipsToPixels(c.twips), c.pixels) << c.twips;
    // SaturateToInt drops the fraction toward zero, so -2.75 gives -2.
    EXPECT_EQ(platform::SaturateToInt(-2.75), -2);
}

TEST(Numbers, RoundHalfEvenSendsHalvesToTheEvenNeighbour)
{
    const struct { double in, out; } cases[] = {
        {12.5, 12}, {37.5, 38}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}, {1e10 + 0.5, 1e10},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    // 7.5 pixels rounds up to the even 8, and 6.5 down to the even 6.
    EXPECT_EQ(platform::TwipsToPixels(7.5 * 15), 8);
    EXPECT_EQ(platform::TwipsToPixels(6.5 * 15), 6);
}

TEST(Numbers, LeadingNumberReadsLikeTheClassicValFunction)
{
    // "&H" starts a hex number, and eight hex digits are read as 32 bits, so "&HFFFFFFFF" is -1
    // while "&H10000" stays positive. "D" marks an exponent as "E" does. Reading stops at the
    // first character that cannot continue the number: a second point, a comma, or an exponent
    // mark with no digits after it.
    const struct { const char* text; double value; } cases[] = {
        {" 12 34abc", 1234},  // blanks inside the number are skipped
        {"-3.5e1x", -35},
        {"abc", 0},
        {"", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFF", -1},  // four hex digits are a 16-bit value
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H", 0},
        {"&HG", 0},
        {"\t\n 9", 9},
        {"-  7", -7},
        {"+4", 4},
        {"--5", 0},
        {".5", 0.5},
        {"-.25x", -0.25},
        {"5.", 5},
        {".", 0},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"12.5 points", 12.5},
        {"1e", 1},
        {"1e+", 1},
        {"1E+2", 100},
        {"2D2", 200},
        {"2.5d-1", 0.25},
        {"5 e 1", 50},
        {"1e999", 0},  // too big to hold: no number
        {"x12", 0},
        {"\r12", 0},  // a carriage return is not a blank
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, IsNumericWantsTheWholeTextToBeOneNumber)
{
    const struct { const char* text; bool numeric; } cases[] = {
        {"12", true},    {" 12 ", true},  {"-3.5e1", true}, {"+0.5", true},  {"5.", true},
        {".5", true},    {"&H1F", true},  {"2D3", true},    {"", false},     {"  ", false},
        {"1 2", false},  {"12abc", false}, {".", false},    {"-", false},    {"1e", false},
        {"abc", false},  {"1,5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

TEST(Numbers, FormatSingleGivesTheShortestTextThatReadsBackTheSameValue)
{
    const struct { float value; const char* text; } cases[] = {
        {11445.f, "11445"}, {5722.5f, "5722.5"}, {0.1f, "0.1"},   {-0.25f, "-0.25"},
        {1e6f, "1000000"},  {0.f, "0"},          {-0.f, "0"},     {1.f / 3.f, "0.33333334"},
        {16777216.f, "16777216"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatSingle(c.value), QString::fromLatin1(c.text)) << c.value;

    // Each text is read back with LeadingNumber and narrowed to float; it must equal the value it
    // was made from, from 1e-7 up to 3.4e38.
    for (const float v : {0.1f, 1.f / 3.f, 123456.79f, 1e-7f, 3.4e38f, -7.125e-3f, 5722.5f})
        EXPECT_EQ(static_cast<float>(LeadingNumber(FormatSingle(v))), v) << FormatSingle(v).toStdString();
}

}  // namespace
