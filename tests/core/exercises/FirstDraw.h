#pragma once

// The draw as it was before the rule of the wrong answers, kept here as the
// reference every number's exercise is compared with: a number gives the
// circuit it gave then, unless that circuit breaks the rule.
#include <cstdint>

#include "core/exercises/E12Series.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/ExerciseRandom.h"
#include "core/optimum/Optimum.h"

namespace potmax::exercises::first {

struct FirstCircuit {
    Constraint kind = Constraint::None;
    Generator generator;
    Load given;
};

inline FirstCircuit FirstDraw(KindChoice choice, std::uint32_t number) {
    const std::uint64_t seed = choice ? static_cast<std::uint64_t>(*choice) : 4;
    ExerciseRandom random((seed << 32) | number);
    const auto value = [&](int decade) { return E12Value(random.Below(kE12.size()), decade); };
    const auto sign = [&] { return random.Below(2) == 0 ? 1.0 : -1.0; };
    FirstCircuit x;
    x.kind = choice ? *choice : optimum::Cases()[random.Below(4)]->constraint;
    const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);
    Generator& g = x.generator;
    g.E = value(1 + static_cast<int>(random.Below(2)));
    const int decade = 1 + static_cast<int>(random.Below(2));
    g.Re = value(decade);
    g.Xe = sign() * value(decade);
    const double nearlyFree = 0.999 * *optimum::TheoreticalMaximum(g);
    double power = 0;
    do {
        switch (c.given) {
            case optimum::Given::Reactance:
                x.given.XL = sign() * value(decade);
                break;
            case optimum::Given::Resistance: // no case gave it then
                x.given.RL = value(decade);
                break;
            case optimum::Given::Angle:
                x.given.RL = value(decade);
                x.given.XL = sign() * value(decade);
                break;
            case optimum::Given::Nothing:
                break;
        }
        power = optimum::OptimumOf(x.kind, g, x.given).power;
    } while (c.given != optimum::Given::Nothing && power >= nearlyFree);
    return x;
}

} // namespace potmax::exercises::first
