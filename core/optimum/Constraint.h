#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Circuit.h"

// The largest active power when all of the load, or only part of it, can be
// chosen: the free optimum and the textbook constraints, each written once
// with its worked steps, the loads it leaves free and the words that name it.
// The map, its panel, the exercises and the guide's figures all read them
// here; one table (CaseOf, Cases) holds their order, names and stored values.
//
//   OptimumOf(Constraint::Resistive, {100, 50, 20}, {50, -20})
//   // load 53.8516 + j0, power 48.1456 W, share 0.9629, steps: 3 lines
//   CaseOf(Constraint::Resistive).name   // "carico resistivo"
namespace potmax::optimum {

enum class Constraint : std::uint8_t { None, FixedReactance, Resistive, FixedAngle };

// Why a case has no optimum.
enum class NoOptimum : std::uint8_t {
    None,
    ReNotPositive, // the maximum is not finite, or the generator is not passive
    ZeroLoad,      // the given load is 0: it has no angle
    NoActivePower, // cos(theta) <= 0: the ray takes no power, or gives it
    TooLarge,      // the numbers overflow
};

// How a worded step shows one of its figures.
enum class Form : std::uint8_t {
    Number,      // 47, −22
    Factor,      // a factor or a base: (−22) when negative
    Squared,     // (−22)²
    Impedance,   // value + j imag Ω: 47 − j33 Ω
    Ohm,         // a number and its unit: 50 Ω
    Inductance,  // henry, with its prefix: 100 mH
    Capacitance, // farad, with its prefix: 47 µF
};

struct Figure {
    Form form = Form::Number;
    double value = 0.0;
    double imag = 0.0; // Impedance only
};

// A sentence, marked for translation in kTextContext, whose %1, %2, ... are
// its figures in order (and, where a caller says so, texts of its own first).
struct Phrase {
    std::string_view text;
    std::vector<Figure> figures;
};

inline constexpr char kTextContext[] = "potmax::Optimum";

struct Optimum {
    Constraint constraint = Constraint::None;
    NoOptimum reason = NoOptimum::None;
    Load load;                 // valid when reason is None
    double power = 0.0;        // the closed form's P, W
    double share = 0.0;        // P over the free optimum's, 0..1
    double efficiency = 0.0;   // RL / (Re + RL), 0..1
    std::vector<Phrase> steps; // the worked solution, a line a step
    bool Exists() const { return reason == NoOptimum::None; }
};

// The loads a constraint leaves free: origin + t * direction for t >= tMin,
// direction of length 1, so that t is the distance along it; a ray from the
// origin (tMin = 0) or a whole line (tMin = -infinity).
struct Locus {
    Load origin;
    Load direction;
    double tMin = 0.0;
    Load At(double t) const { return {origin.RL + t * direction.RL, origin.XL + t * direction.XL}; }
    // The t of a load on the locus: on a ray its distance from the origin,
    // on a whole line that distance with the sign of the direction.
    double ParameterOf(const Load& load) const {
        const double dRL = load.RL - origin.RL, dXL = load.XL - origin.XL;
        return tMin < 0.0 ? dRL * direction.RL + dXL * direction.XL : std::hypot(dRL, dXL);
    }
};

// What an exercise of the case gives of the load besides the generator.
enum class Given : std::uint8_t {
    Nothing,    // the whole load is asked
    Reactance,  // XL
    Resistance, // RL
    Angle,      // a load RL0 + jXL0 whose angle is kept
};

// One case: its place in the table is its order in every choice.
struct ConstraintCase {
    Constraint constraint;
    int stored;                // its value in the settings
    std::string_view name;     // as a choice: "nessuno", "reattanza fissa", ...
    std::string_view kindName; // as an exercise's kind: "libero", "reattanza fissa", ...
    Given given;
    bool asksReactance;          // whether an exercise asks XL besides RL and P
    std::string_view figureLoad; // the load's label in an exercise's figure: "RL = ?"
    Optimum (*optimum)(const Generator& g, const Load& given);
    // Empty where the case has no such line (a zero load for the angle, None).
    std::optional<Locus> (*locus)(const Load& given);
    Phrase (*heading)(const Load& given);      // the panel's: "Reattanza fissa, XL = %1"
    Phrase (*sectionTitle)(const Load& given); // the key of P along the locus; the name last
    Phrase (*statement)(const Load& given);    // the exercise's: the generator's text first
    Phrase (*figureNote)(const Load& given);   // beside the load in an exercise's figure
    // The same two where the exercise names components at a frequency in
    // place of reactances: `component` is the given reactance's inductor or
    // capacitor (Inductance or Capacitance), unread where the case gives none;
    // the free case asks the component that cancels Xe.
    Phrase (*componentStatement)(const Generator& g, const Load& given, const Figure& component);
    Phrase (*componentFigureNote)(const Load& given, const Figure& component);
};

// Every case, in the order of every choice.
std::span<const ConstraintCase* const> Cases();
const ConstraintCase& CaseOf(Constraint constraint);
// The case stored as value, or none.
std::optional<Constraint> StoredConstraint(int value);

} // namespace potmax::optimum
