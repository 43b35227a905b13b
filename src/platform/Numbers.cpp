#include "platform/Numbers.h"

#include <cfenv>
#include <charconv>
#include <limits>
#include <cmath>
#include <string>

namespace platform {

double RoundHalfEven(double value)
{
    // nearbyint follows the rounding mode, so make sure it is round-to-nearest (ties to even).
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST) return std::nearbyint(value);
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

int SaturateToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int HexDigit(QChar c)
{
    if (IsDigit(c)) return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// The number at the start of a text. With skipBlanks, blanks anywhere inside the number are
// passed over (as the leading-number reader does); without, the number must be one piece.
struct ScannedNumber {
    double value = 0;
    bool hasDigits = false;
    qsizetype end = 0;  // index just after the last character that belongs to the number
};

ScannedNumber ScanNumber(const QString& text, bool skipBlanks)
{
    ScannedNumber result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        if (skipBlanks)
            while (i < n && IsBlank(text[i])) ++i;
    };

    skip();
    // "&H" hexadecimal: up to 4 digits make a 16-bit and up to 8 a 32-bit signed value.
    if (i + 1 < n && text[i] == u'&' && (text[i + 1] == u'H' || text[i + 1] == u'h')) {
        i += 2;
        double value = 0;
        int digits = 0;
        for (skip(); i < n && HexDigit(text[i]) >= 0; skip()) {
            value = value * 16 + HexDigit(text[i]);
            ++digits;
            ++i;
            result.end = i;
        }
        if (digits == 0) return {};
        if (digits <= 4 && value > 32767) value -= 65536;
        else if (digits > 4 && digits <= 8 && value > 2147483647.0) value -= 4294967296.0;
        result.value = value;
        result.hasDigits = true;
        return result;
    }

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string mantissa;
    for (skip(); i < n && IsDigit(text[i]); skip()) {
        mantissa += static_cast<char>(text[i].unicode());
        result.end = ++i;
    }
    bool hasDigits = !mantissa.empty();
    if (i < n && text[i] == u'.') {
        mantissa += '.';
        result.end = ++i;
        for (skip(); i < n && IsDigit(text[i]); skip()) {
            mantissa += static_cast<char>(text[i].unicode());
            result.end = ++i;
            hasDigits = true;
        }
    }
    if (!hasDigits) return {};
    result.hasDigits = true;

    // The exponent counts only when digits follow its letter ("1e" is 1).
    std::string exponent;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        auto skipAt = [&] {
            if (skipBlanks)
                while (j < n && IsBlank(text[j])) ++j;
        };
        skipAt();
        std::string sign;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            sign = text[j] == u'-' ? "-" : "";
            ++j;
        }
        std::string digits;
        qsizetype lastDigitEnd = 0;
        for (skipAt(); j < n && IsDigit(text[j]); skipAt()) {
            digits += static_cast<char>(text[j].unicode());
            lastDigitEnd = ++j;
        }
        if (!digits.empty()) {
            exponent = "e" + sign + digits;
            result.end = lastDigitEnd;
        }
    }

    if (mantissa.front() == '.') mantissa.insert(mantissa.begin(), '0');
    if (mantissa.back() == '.') mantissa += '0';
    const std::string number = mantissa + exponent;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range: the number cannot be held, which reads as no number.
    if (ec != std::errc() || !std::isfinite(value)) return {};
    result.value = negative ? -value : value;
    return result;
}

}  // namespace

double LeadingNumber(const QString& text)
{
    return ScanNumber(text, true).value;
}

bool IsNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    const ScannedNumber number = ScanNumber(trimmed, false);
    return number.hasDigits && number.end == trimmed.size();
}

QString FormatSingle(float value)
{
    if (value == 0) return QStringLiteral("0");  // also for -0
    char buffer[64];
    const float magnitude = std::fabs(value);
    // Plain decimals for the everyday range, so whole numbers never come out as "1e+06".
    const auto format = (magnitude >= 1e-5f && magnitude < 1e15f) ? std::chars_format::fixed
                                                                   : std::chars_format::general;
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (ec != std::errc()) return QString::number(value);
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace platform
