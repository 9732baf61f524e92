#pragma once

#include <optional>
#include <vector>

#include "core/exercises/Exercise.h"

// How a drawn circuit becomes its exercise's answers and worked solution:
// the draw calls it, and the wrong methods call it again at another
// frequency (omega = f is the exercise solved at f / (2 pi)).
namespace potmax::exercises {

// The exercise's circuit in ohm with its parts' reactances at f.
struct OhmCircuit {
    Generator generator;
    Load given;
};
OhmCircuit CircuitAt(const Exercise& x, double f);

// The answers of x's question from an optimum of its kind: with components,
// the XL asked as the inductor or capacitor that has it at f, in the unit
// of prefix that suits its size.
std::vector<ExpectedAnswer> AnswersOf(const Exercise& x, const optimum::Optimum& o, double f);

// The value in units of 10^exponent of the component of kind that has the
// reactance XL at f; empty where XL is of the other kind (or zero).
std::optional<double> ComponentValue(double XL, double f, units::ComponentKind kind, int exponent);

// The steps, answers and wrong answers of x from its circuit and optimum.
void Solve(Exercise& x);

} // namespace potmax::exercises
