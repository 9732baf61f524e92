#pragma once

#include <cstddef>

namespace potmax::csv {

// Room that AppendShortest may use: "-2.2250738585072014e-308" is the longest.
inline constexpr std::size_t kMaxNumberChars = 32;

// Writes v in the shortest form that reads back to the same double (fixed or
// exponent form, whichever is shorter; "-0" for a negative zero), with
// decimalPoint in place of '.', at out, which has kMaxNumberChars of room.
// Returns the end of what it wrote.
char* AppendShortest(char* out, double v, char decimalPoint) noexcept;

} // namespace potmax::csv
