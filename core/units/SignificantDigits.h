#pragma once

#include <array>

// The significant digits a user reads in the map's panel, the phasor figures,
// the exercises' solutions and the sheets: chosen once, 4 unless chosen.
// The status line and "Copia valori esatti" keep every digit.
//
//   RoundToDigits(96.2912, 3)                   // 96.3
//   RoundToDigits(57.7262, 4, Rounding::Up)     // 57.73
//   RoundToDigits(58.8938, 4, Rounding::Down)   // 58.89
namespace potmax::units {

inline constexpr std::array<int, 4> kDigitChoices{3, 4, 5, 6};
inline constexpr int kDefaultDigits = 4;

// One of kDigitChoices.
bool DigitsValid(int digits);

enum class Rounding { Nearest, Up, Down };

// The decimal of `digits` significant digits nearest to value (ties to
// even on value's exact binary), or the nearest at or above it (Up) or at or
// below it (Down), as the double nearest to that decimal. Zero, infinities
// and NaN come back as they are; digits from 1 to 17.
double RoundToDigits(double value, int digits, Rounding rounding = Rounding::Nearest);

} // namespace potmax::units
