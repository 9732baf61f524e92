#pragma once

#include <string>

#include "core/Circuit.h"

// The load dragged on the map written back into the main window's entries,
// as a user would type it: "." for the decimal point, and the digits down to
// the decimal that tells one pixel of the view from the next, no more.
//
//   ResolvedText(50.6749, 0.675)   // "50.7": a pixel is 0.675 ohm, tenths tell them apart
//   ResolvedText(-20.0, 0.675)     // "-20"
//   ResolvedText(1234.5, 25)       // "1230"
namespace potmax {

// value rounded to the power of ten at or below step (the ohm of a pixel),
// trailing zeros dropped; "0" for what rounds to zero. The exponent form
// outside 1e-4 .. 1e15. The shortest text that reads back to value when
// step is not a positive finite number.
std::string ResolvedText(double value, double step);

struct LoadTexts {
    std::string RL;
    std::string XL;
    friend bool operator==(const LoadTexts&, const LoadTexts&) = default;
};

// The entries' texts for load, dragged from the load the start texts hold:
// a part that reads the same as its start text keeps that text (a fixed
// reactance stays as it was typed), the other is written to its step.
LoadTexts DraggedLoadTexts(const Load& load, const LoadTexts& start, double rlStep, double xlStep);

} // namespace potmax
