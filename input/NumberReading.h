#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Integer.h"

namespace potmax {

// The leading number of a text, with blanks, tabs and line feeds removed
// wherever they stand: [sign] digits [. digits] [(e|E) [sign] digit...].
// An exponent marker without a digit after it is not part of the form.
// Empty when the part before the exponent holds no digit.
std::string ExtractNumberForm(std::string_view text);

// The value of the leading number, "." always the decimal point whatever the
// process locale; 0 when there is none. Overflow gives an infinity with the
// number's sign, underflow a zero or the nearest subnormal.
double ReadNumber(std::string_view text);

// ReadNumber rounded to the nearest integer, halfway cases to the even one;
// empty when the result lies outside -32768..32767.
std::optional<Integer> ReadInteger(std::string_view text);

} // namespace potmax
