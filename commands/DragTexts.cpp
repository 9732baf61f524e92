/*
 * Writes a dragged load as short decimal texts whose last digit matches the step of the view.
 * ResolvedText rounds the magnitude to a digit string and a power of ten, then one of two writers
 * lays these out, plain or with an exponent, and the sign is put back in front. DraggedLoadTexts
 * applies this to each part that no longer reads as its start text.
 */
#include "commands/DragTexts.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/csv/ShortestNumber.h"
#include "input/NumberReading.h"

namespace potmax {

namespace {

std::string Shortest(double value) {
    char buffer[csv::kMaxNumberChars];
    // A zero is typed as "0", not "-0".
    return std::string(buffer, csv::AppendShortest(buffer, value == 0 ? 0.0 : value, '.'));
}

std::string WithoutTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// d0.d1d2... x 10^exponent written out: "1230", "0.035", "50.7".
std::string Written(const std::string& digits, int exponent) {
    std::string whole, fraction;
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        whole = digits.substr(0, wholeDigits);
        // Digits that stop before the units are padded with zeros: "123" with exponent 3 becomes
        // "1230".
        whole.append(wholeDigits - whole.size(), '0');
        if (digits.size() > wholeDigits)
            fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        // With exponent -2 and digits "35", one zero goes in front and the result is "0.035".
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // Only the fraction is trimmed; zeros in the whole part carry place value.
    fraction = WithoutTrailingZeros(fraction);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// d0.d1d2...e<exponent>, as a user types it: "1.5e-7", "2e15".
std::string WrittenWithExponent(const std::string& digits, int exponent) {
    const std::string rest = WithoutTrailingZeros(digits.substr(1));
    std::string text = digits.substr(0, 1);
    if (!rest.empty())
        text += "." + rest;
    return text + "e" + std::to_string(exponent);
}

} // namespace

std::string ResolvedText(double value, double step) {
    if (!std::isfinite(value) || !(step > 0.0) || !std::isfinite(step))
        return Shortest(value);
    const double magnitude = std::fabs(value);
    // Zero has to leave here, because its logarithm is minus infinity and cannot be converted to
    // int.
    if (magnitude == 0.0)
        return "0";
    // Step 25 gives quantum 1 (tens) and step 0.675 gives -1 (tenths).
    const int quantum = static_cast<int>(std::floor(std::log10(step)));
    const int lead = static_cast<int>(std::floor(std::log10(magnitude)));
    std::string digits;
    int exponent = quantum;
    if (lead < quantum) {
        // Below the step's decimal: it rounds to one unit of it, or to zero.
        if (!(magnitude >= 0.5 * std::pow(10.0, quantum)))
            return "0";
        // With step 0.675, a magnitude of 0.07 reaches half a tenth and is written "0.1", while
        // 0.04 gives "0".
        digits = "1";
    } else {
        // The decimal rounding of to_chars: one digit from lead down to quantum.
        char buffer[64];
        // For 1234.5 with step 25, lead is 3 and quantum 1, so two decimals give 1.23e+03 and
        // finally "1230".
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                std::chars_format::scientific, lead - quantum);
        if (error != std::errc())
            return Shortest(value);
        const std::string text(buffer, end);
        const std::size_t e = text.find('e');
        for (std::size_t n = 0; n < e; ++n)
            if (text[n] != '.')
                digits += text[n];
        // Taken from the rounded text and not from lead, since rounding can carry: 99.96 to tenths
        // becomes 1.00e+02, written "100".
        exponent = std::stoi(text.substr(e + 1));
    }
    const std::string sign = value < 0.0 ? "-" : "";
    if (exponent < -4 || exponent >= 15)
        return sign + WrittenWithExponent(digits, exponent);
    return sign + Written(digits, exponent);
}

LoadTexts DraggedLoadTexts(const Load& load, const LoadTexts& start, double rlStep, double xlStep) {
    const auto text = [](double value, const std::string& was, double step) {
        // Compared as numbers, so a start text "50.0" survives when the value is still 50.
        return ReadNumber(was) == value ? was : ResolvedText(value, step);
    };
    return {text(load.RL, start.RL, rlStep), text(load.XL, start.XL, xlStep)};
}

} // namespace potmax
