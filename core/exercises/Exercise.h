#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Circuit.h"
#include "core/optimum/Constraint.h"

namespace potmax::exercises {

using optimum::Constraint;

// What a series asks: one case of the optimum table, or, empty, whichever
// case the number draws.
using KindChoice = std::optional<Constraint>;

// Exercise numbers run from 1 to this, six digits to type.
inline constexpr std::uint32_t kLastExerciseNumber = 999999;

enum class Quantity : std::uint8_t { RL, XL, P };

struct ExpectedAnswer {
    Quantity quantity = Quantity::P;
    double value = 0;
};

// One exercise: the same choice and number give the same circuit and
// answers on every machine.
struct Exercise {
    KindChoice chosen;                  // as asked, empty for mixed
    Constraint kind = Constraint::None; // as drawn
    std::uint32_t number = 1;
    Generator generator;
    // What the case keeps of the load: the XL of a fixed reactance, the load
    // RL0 + jXL0 whose angle is kept; zero otherwise.
    Load given;
    optimum::Optimum optimum;
    std::vector<ExpectedAnswer> answers;
};

// number in 1..kLastExerciseNumber.
Exercise DrawExercise(KindChoice choice, std::uint32_t number);

// Two exercises that set the same circuit and the same question.
bool SameQuestion(const Exercise& a, const Exercise& b);

} // namespace potmax::exercises
