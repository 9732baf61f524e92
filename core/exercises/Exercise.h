#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Circuit.h"
#include "core/exercises/E12Series.h"
#include "core/exercises/WrongAnswer.h"
#include "core/optimum/Constraint.h"
#include "core/thevenin/Thevenin.h"
#include "core/units/Components.h"

namespace potmax::exercises {

using optimum::Constraint;

// What a series asks: one case of the optimum table, or, empty, whichever
// case the number draws.
using KindChoice = std::optional<Constraint>;

// Exercise numbers run from 1 to this, six digits to type.
inline constexpr std::uint32_t kLastExerciseNumber = 999999;

// How an exercise names its reactances: in ohm, or as the inductors and
// capacitors that have them at a frequency ("a 50 Hz, C = 47 µF").
struct ExerciseForm {
    bool components = false;
    double frequency = units::kDefaultFrequency; // Hz, read where components
    // "Trova prima l'equivalente": the generator is a network to reduce to
    // its Thevenin equivalent first, the load free, the impedances in ohm.
    bool network = false;
    friend bool operator==(const ExerciseForm&, const ExerciseForm&) = default;
};

// A component an exercise gives: an E12 value in henry or farad.
struct ExercisePart {
    units::ComponentKind kind = units::ComponentKind::None;
    E12Number value;
    units::Component Component() const { return {kind, value.Value()}; }
    bool Given() const { return kind != units::ComponentKind::None; }
    friend bool operator==(const ExercisePart&, const ExercisePart&) = default;
};

enum class Quantity : std::uint8_t { RL, XL, P };

struct ExpectedAnswer {
    Quantity quantity = Quantity::P;
    // In ohm or watt; for an XL asked as its component, the inductance or
    // capacitance in units of 10^exponent henry or farad (mH: -3, µF: -6).
    double value = 0;
    units::ComponentKind component = units::ComponentKind::None;
    int exponent = 0;
};

// One exercise: the same choice, number and form give the same circuit and
// answers on every machine.
struct Exercise {
    KindChoice chosen;                  // as asked, empty for mixed
    Constraint kind = Constraint::None; // as drawn
    std::uint32_t number = 1;
    ExerciseForm form;
    // In ohm; with components, Xe is sourcePart's reactance at the frequency.
    Generator generator;
    // What the case keeps of the load: the XL of a fixed reactance, the load
    // RL0 + jXL0 whose angle is kept; zero otherwise. With components, XL is
    // loadPart's reactance at the frequency.
    Load given;
    ExercisePart sourcePart; // the generator's reactance, with components
    ExercisePart loadPart;   // the given load's reactance, with components
    optimum::Optimum optimum;
    // The worked solution, a line a step: with components, their reactances
    // first and the component asked last, the optimum's steps between.
    std::vector<optimum::Phrase> steps;
    std::vector<ExpectedAnswer> answers;
    // Every known wrong method's answers, each at least kWrongAnswerMargin
    // tolerances (of 1 %) from the right one.
    std::vector<WrongAnswer> wrongAnswers;
    // With the network form: the network, whose equivalent the generator
    // is (E = |Eth|, Re + jXe = Zth, to the bit), and the steps to it, which
    // the solution gives before the optimum's.
    std::optional<thevenin::NetworkInput> network;
    std::vector<thevenin::Phrase> networkSteps;
};

// number in 1..kLastExerciseNumber; the form's frequency valid where it names
// components. With components a number draws the circuit it draws in ohm,
// each reactance turned into the nearest E12 component, unless that one
// must be drawn again. With the network form the kind is the free one and
// the numbers are a stream of their own.
Exercise DrawExercise(KindChoice choice, std::uint32_t number, const ExerciseForm& form = {});

// Two exercises that set the same circuit and the same question.
bool SameQuestion(const Exercise& a, const Exercise& b);

} // namespace potmax::exercises
