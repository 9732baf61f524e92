#pragma once

#include <cstdint>
#include <vector>

#include "core/exercises/ConstrainedOptimum.h"

namespace potmax::exercises {

// What is asked: the free optimum or one of the three constrained ones;
// Mixed lets the number choose among the four.
enum class ExerciseKind : std::uint8_t { Free, FixedReactance, ResistiveLoad, FixedAngle, Mixed };
inline constexpr int kKindCount = 5;

// Exercise numbers run from 1 to this, six digits to type.
inline constexpr std::uint32_t kLastExerciseNumber = 999999;

enum class Quantity : std::uint8_t { RL, XL, P };

struct ExpectedAnswer {
    Quantity quantity = Quantity::P;
    double value = 0;
};

// One exercise: the same kind and number give the same circuit and answers
// on every machine.
struct Exercise {
    ExerciseKind chosen = ExerciseKind::Free; // as asked, Mixed included
    ExerciseKind kind = ExerciseKind::Free;   // as drawn, never Mixed
    std::uint32_t number = 1;
    Generator generator;
    // The given load: its XL for a fixed reactance, RL0 + jXL0 whose angle
    // is kept for a fixed angle; zero otherwise.
    double givenRL = 0;
    double givenXL = 0;
    Optimum optimum;
    std::vector<ExpectedAnswer> answers;
};

// number in 1..kLastExerciseNumber.
Exercise DrawExercise(ExerciseKind kind, std::uint32_t number);

// Two exercises that set the same circuit and the same question.
bool SameQuestion(const Exercise& a, const Exercise& b);

} // namespace potmax::exercises
