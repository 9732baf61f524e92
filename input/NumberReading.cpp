/*
 * Reads the leading number of a text leniently and independently of the locale. ExtractNumberForm
 * cuts the text down to a form that from_chars can parse, ReadNumber converts it and settles
 * overflow and underflow, and ReadInteger rounds that result and checks its range. Trailing
 * characters are ignored throughout, and a text without a number reads as 0 rather than as an
 * error.
 */
#include "input/NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace potmax {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of magnitude of a form that from_chars found out of range:
// positive for an overflow, negative for an underflow. Saturates, so that
// exponents of any length are safe.
long long MagnitudeOf(std::string_view form) {
    std::size_t p = 0;
    if (p < form.size() && (form[p] == '+' || form[p] == '-'))
        ++p;
    long long digitsBeforePoint = 0; // significant digits before the point
    long long zerosAfterPoint = 0;   // zeros after the point before the first significant one
    bool seenSignificant = false;
    for (; p < form.size() && IsDigit(form[p]); ++p) {
        if (form[p] != '0')
            seenSignificant = true;
        // Zeros count once a significant digit has been seen: "0120" has three digits.
        if (seenSignificant && digitsBeforePoint < 1'000'000'000)
            ++digitsBeforePoint;
    }
    if (p < form.size() && form[p] == '.') {
        for (++p; p < form.size() && IsDigit(form[p]); ++p) {
            if (form[p] != '0')
                seenSignificant = true;
            if (!seenSignificant && zerosAfterPoint < 1'000'000'000)
                ++zerosAfterPoint;
        }
    }
    long long exponent = 0;
    if (p < form.size() && (form[p] == 'e' || form[p] == 'E')) {
        ++p;
        bool negative = false;
        if (p < form.size() && (form[p] == '+' || form[p] == '-'))
            negative = form[p++] == '-';
        // The rest is digits only, since the form comes from ExtractNumberForm. The cap keeps the
        // exponent below 10^13, far from overflowing.
        for (; p < form.size(); ++p)
            if (exponent < 1'000'000'000'000LL)
                exponent = exponent * 10 + (form[p] - '0');
        if (negative)
            exponent = -exponent;
    }
    // "123e400" gives 3 + 400 = 403, an overflow; "0.001e-400" gives -2 - 400 = -402, an
    // underflow.
    return (digitsBeforePoint > 0 ? digitsBeforePoint : -zerosAfterPoint) + exponent;
}

} // namespace

std::string ExtractNumberForm(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    // Blanks go first, so "1 2.5" reads as 12.5.
    for (char c : text)
        if (!IsSkipped(c))
            s.push_back(c);

    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
        ++p;
    std::size_t digits = 0;
    for (; p < s.size() && IsDigit(s[p]); ++p)
        ++digits;
    if (p < s.size() && s[p] == '.')
        for (++p; p < s.size() && IsDigit(s[p]); ++p)
            ++digits;
    if (digits == 0)
        return {};
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-'))
            ++q;
        // The exponent is accepted only with a digit; otherwise p stays before the marker and
        // "5e+" becomes "5".
        if (q < s.size() && IsDigit(s[q])) {
            while (q < s.size() && IsDigit(s[q]))
                ++q;
            p = q;
        }
    }
    s.resize(p);
    return s;
}

double ReadNumber(std::string_view text) {
    const std::string form = ExtractNumberForm(text);
    if (form.empty())
        return 0.0;
    const bool negative = form[0] == '-';
    // from_chars takes no leading '+'; a '-' it reads itself.
    const char* first = form.data() + (form[0] == '+' ? 1 : 0);
    const char* last = form.data() + form.size();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves value untouched here and does not tell overflow from underflow, so the
    // form's magnitude decides.
    if (ec == std::errc::result_out_of_range) {
        if (MagnitudeOf(form) > 0)
            value = std::numeric_limits<double>::infinity();
        else
            value = 0.0;
        return negative ? -value : value;
    }
    (void)ptr;
    return value;
}

std::optional<Integer> ReadInteger(std::string_view text) {
    const double x = ReadNumber(text);
    if (!std::isfinite(x))
        return std::nullopt;
    double r = std::floor(x);
    const double fraction = x - r; // exact: r and x share their binade or x is whole
    // 2.5 stays 2 and 3.5 becomes 4. For -2.5 the floor is -3, which is odd, so it moves up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    // Checked after rounding, since 32767.5 rounds to 32768, and before the cast, which is
    // undefined for a value out of range.
    if (r < std::numeric_limits<Integer>::min() || r > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(r);
}

} // namespace potmax
