#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exercises/Exercise.h"

// The names and units an exercise's figures are written with, the same on
// the screen, on the sheets, in the answer key, the scores and Moodle.
//
//   AnswerSymbol(Constraint::None, {Quantity::RL, 82})    // "RLott"
//   AnswerUnit({Quantity::XL, 159.2, Capacitor, -6})      // "µF"
namespace potmax::exercises {

// "RLott", "XLott", "Pmax", "Lott", "Cott" for the free case; "RL", "XL", "P",
// "L", "C" for a constrained one. Marked in kExerciseTextContext.
std::string_view AnswerSymbol(Constraint kind, const ExpectedAnswer& answer);

// "Ω", "W", or the component's unit with its prefix: "mH", "µF".
std::string AnswerUnit(const ExpectedAnswer& answer);

// One figure an exercise gives: "E" 100 "V", "Le" 0.1 "H", "f" 50 "Hz".
struct GivenFigure {
    std::string_view symbol;
    double value = 0.0;    // in the unit's base, henry or farad for components
    std::string_view unit; // "V", "Ω", "H", "F", "Hz"
};

// The figures x gives, in the order its statement names them (a network's:
// its sources and each impedance's R and X).
std::vector<GivenFigure> GivenFigures(const Exercise& x);

// A text born here with the context it is marked in, for the translation.
struct MarkedText {
    const char* context;
    std::string_view text;
};

// "libero", "reattanza fissa", ..., "misto": a series's choice; "trova prima
// l'equivalente" for the network form.
MarkedText KindChoiceName(KindChoice kind, const ExerciseForm& form = {});

} // namespace potmax::exercises
