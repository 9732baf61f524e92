#pragma once

#include <optional>
#include <string>
#include <string_view>

// Readers written apart from the program's own, so that the fuzzer can hold
// the two against each other.
namespace potmax::reference {

// The blank-free prefix that reads as a number, by an explicit state machine.
std::string NumberForm(std::string_view text);

// The value of a form through the C library's strtod in the "C" locale.
double FormValue(const std::string& form);

// The value rounded half to even by the floating-point unit, when it fits 16 bits.
std::optional<int> RoundedInteger(double value);

// True when the text is empty or holds a byte outside the number characters.
bool Refused(std::string_view text);

} // namespace potmax::reference
