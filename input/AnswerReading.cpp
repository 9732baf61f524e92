/*
 * Reads what is typed in the exercises, strictly: after trimming, the whole text must match or it
 * is refused. ReadAnswer consumes the text from the front through the Take helpers while building
 * an ASCII copy with a decimal point, then hands that copy to ReadNumber. The strictness has to be
 * enforced here, because ReadNumber itself accepts a number followed by other characters.
 */
#include "input/AnswerReading.h"

#include <cmath>
#include <string>

#include "input/NumberReading.h"

namespace potmax {

namespace {

constexpr std::string_view kMinusSign = "\xe2\x88\x92"; // U+2212, as the windows write it
constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    // Looped because one-byte blanks and the two-byte no-break space may alternate in any order.
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        else if (text.starts_with(kNoBreakSpace))
            text.remove_prefix(kNoBreakSpace.size());
        else
            break;
    }
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.ends_with(kNoBreakSpace))
            text.remove_suffix(kNoBreakSpace.size());
        else
            break;
    }
    return text;
}

// Moves past a sign and copies it as ASCII.
void TakeSign(std::string_view& text, std::string& out) {
    // At most one sign is taken; a second one stays in the text and makes the answer fail.
    if (text.starts_with('+') || text.starts_with('-')) {
        out += text.front();
        text.remove_prefix(1);
    } else if (text.starts_with(kMinusSign)) {
        out += '-';
        text.remove_prefix(kMinusSign.size());
    }
}

std::size_t TakeDigits(std::string_view& text, std::string& out) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n]))
        out += text[n++];
    text.remove_prefix(n);
    return n;
}

} // namespace

AnswerReading ReadAnswer(std::string_view utf8) {
    std::string_view text = Trimmed(utf8);
    if (text.empty())
        return {AnswerReading::Status::Empty, 0};
    const AnswerReading garbage{AnswerReading::Status::NotANumber, 0};

    std::string form;
    TakeSign(text, form);
    std::size_t digits = TakeDigits(text, form);
    // Only one separator is taken: "1,234" reads as 1.234, while "1.234,5" leaves ",5" behind and
    // is refused.
    if (text.starts_with('.') || text.starts_with(',')) {
        form += '.';
        text.remove_prefix(1);
        digits += TakeDigits(text, form);
    }
    // Counts both sides of the separator, so "5," and ",5" pass but a lone "," does not.
    if (digits == 0)
        return garbage;
    if (text.starts_with('e') || text.starts_with('E')) {
        form += 'e';
        text.remove_prefix(1);
        TakeSign(text, form);
        // An exponent marker must have digits here, whereas ReadNumber would drop it and keep the
        // rest.
        if (TakeDigits(text, form) == 0)
            return garbage;
    }
    if (!text.empty())
        return garbage;

    // "−2,5e1" arrives as "-2.5e1" and gives -25. Overflow comes back infinite and is reported as
    // out of range; underflow counts as a number.
    const double value = ReadNumber(form);
    if (!std::isfinite(value))
        return {AnswerReading::Status::OutOfRange, 0};
    return {AnswerReading::Status::Number, value};
}

std::optional<std::uint32_t> ReadExerciseNumber(std::string_view utf8, std::uint32_t last) {
    std::string_view text = Trimmed(utf8);
    // Twelve digits stay below 10^12, so the 64-bit sum cannot overflow. Leading zeros count
    // towards the length.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Compared in 64 bits before narrowing, so a large number cannot wrap into the valid range.
    if (value < 1 || value > last)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace potmax
