#pragma once

#include <cstddef>

#include "core/exercises/Exercise.h"

// The known wrong methods of each kind of exercise, what they give for each
// asked figure, and the rule every draw keeps: no wrong answer within
// kWrongAnswerMargin tolerances of the right one.
//
//   Exercise x = DrawExercise(Constraint::FixedReactance, 4200);
//   MistakeOf(x, 0, x.generator.Re, kCheckTolerance)->method   // ConjugateResistance
namespace potmax::exercises {

// Every wrong answer of x's kind for x's circuit and optimum (x.answers set).
std::vector<WrongAnswer> WrongAnswersOf(const Exercise& x);

// Whether every wrong answer of x lies at least kWrongAnswerMargin times
// tolerance from its right answer.
bool WrongAnswersClear(const Exercise& x, double tolerance);

// The wrong method that a wrong answer `given` to x.answers[answer] matches
// within tolerance (the nearest, where several do); null for a right answer
// or one that no known method gives.
const WrongAnswer* MistakeOf(const Exercise& x, std::size_t answer, double given, double tolerance);

} // namespace potmax::exercises
