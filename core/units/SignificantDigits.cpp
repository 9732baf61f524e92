#include "core/units/SignificantDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/units/Components.h"

namespace potmax::units {

namespace {

double Parse(const char* first, const char* last) {
    double value = 0.0;
    std::from_chars(first, last, value);
    return value;
}

// mantissa * 10^exponent, as the nearest double.
double Decimal(std::int64_t mantissa, int exponent) {
    // 20 characters hold any int64, the rest the exponent.
    char text[48];
    char* e = std::to_chars(text, text + 20, mantissa).ptr;
    e[0] = 'e';
    const char* end = std::to_chars(e + 1, text + sizeof text, exponent).ptr;
    return Parse(text, end);
}

} // namespace

bool DigitsValid(int digits) {
    return std::find(kDigitChoices.begin(), kDigitChoices.end(), digits) != kDigitChoices.end();
}

double RoundToDigits(double value, int digits, Rounding rounding) {
    if (!std::isfinite(value) || value == 0.0)
        return value;
    digits = std::clamp(digits, 1, 17);
    // "-d.ddde+xx": the decimal nearest to value, its digits and exponent.
    char text[48];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1)
            .ptr;
    const double nearest = Parse(text, end);
    const bool up = rounding == Rounding::Up && nearest < value;
    const bool down = rounding == Rounding::Down && nearest > value;
    if (!up && !down)
        return nearest;
    std::int64_t mantissa = 0;
    int exponent = 0;
    bool negative = false;
    const char* p = text;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            mantissa = mantissa * 10 + (*p - '0');
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    exponent -= digits - 1;
    // One unit of the last digit towards the side asked. Growing from 9.99
    // it is 10.00, still the next decimal; shrinking from 10.0 the next one
    // is 9.99, a unit ten times smaller.
    const bool grow = up != negative;
    mantissa += grow ? 1 : -1;
    if (mantissa < static_cast<std::int64_t>(PowerOfTen(digits - 1))) {
        mantissa = mantissa * 10 + 9;
        --exponent;
    }
    if (negative)
        mantissa = -mantissa;
    return Decimal(mantissa, exponent);
}

} // namespace potmax::units
