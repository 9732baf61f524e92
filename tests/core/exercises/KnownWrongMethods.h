#pragma once

// The wrong methods a class uses, written out here from their textbook
// formulas, apart from the program's own table: a test that finds one of
// them passing, or unnamed, finds the program's table short.
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/exercises/Exercise.h"
#include "core/optimum/Optimum.h"

namespace potmax::exercises::known {

struct Wrong {
    std::size_t answer;
    WrongMethod method;
    double value;
};

// What the answer of quantity q becomes from a wrong load's figures, in the
// exercise's units: an asked component at omega.
inline std::optional<double> AsAnswer(const ExpectedAnswer& a, double value, double omega) {
    if (a.quantity != Quantity::XL || a.component == units::ComponentKind::None)
        return value;
    const bool inductor = a.component == units::ComponentKind::Inductor;
    if ((value > 0) != inductor || value == 0)
        return std::nullopt; // the other kind of component: not this answer
    const double si = inductor ? value / omega : 1 / (omega * -value);
    return si / std::pow(10.0, a.exponent);
}

inline std::vector<Wrong> WrongAnswers(const Exercise& x) {
    struct Load3 {
        WrongMethod method;
        std::optional<double> RL, XL, P;
    };
    const Generator& g = x.generator;
    const Load& z0 = x.given;
    const optimum::Optimum& o = x.optimum;
    const double free = g.E * g.E / (4 * g.Re);
    std::vector<Load3> loads = {{WrongMethod::PeakForRms, {}, {}, 2 * o.power},
                                {WrongMethod::RmsForPeak, {}, {}, o.power / 2}};
    const double ze = std::sqrt(g.Re * g.Re + g.Xe * g.Xe);
    switch (x.kind) {
        case Constraint::None:
            loads.push_back({WrongMethod::ReactanceSign, {}, g.Xe, {}});
            break;
        case Constraint::FixedReactance: {
            const double r = std::sqrt(g.Re * g.Re + (g.Xe - z0.XL) * (g.Xe - z0.XL));
            loads.push_back({WrongMethod::ConjugateResistance, g.Re, {}, {}});
            loads.push_back({WrongMethod::FreePower, {}, {}, free});
            loads.push_back({WrongMethod::ReactanceSign, r, {}, g.E * g.E / (2 * (g.Re + r))});
            break;
        }
        case Constraint::Resistive:
            loads.push_back({WrongMethod::ConjugateResistance, g.Re, {}, {}});
            loads.push_back({WrongMethod::FreePower, {}, {}, free});
            break;
        case Constraint::FixedAngle: {
            const double m = std::sqrt(z0.RL * z0.RL + z0.XL * z0.XL);
            const double c = z0.RL / m, s = z0.XL / m;
            loads.push_back({WrongMethod::ConjugateResistance, g.Re, {}, {}});
            loads.push_back({WrongMethod::ConjugateReactance, {}, -g.Xe, {}});
            loads.push_back({WrongMethod::FreePower, {}, {}, free});
            loads.push_back({WrongMethod::ModulusRe, g.Re * c, g.Re * s, {}});
            loads.push_back({WrongMethod::ReactanceSign,
                             {},
                             -o.load.XL,
                             g.E * g.E * c / (2 * (ze + g.Re * c - g.Xe * s))});
            break;
        }
    }
    const double omega = 2 * std::numbers::pi * x.form.frequency;
    double slippedOmega = omega;
    if (x.form.components) {
        // omega = f: an inductor's reactance 2 pi times smaller, a
        // capacitor's 2 pi times larger, the component asked read back at f.
        const auto slip = [](const ExercisePart& p, double X) {
            return p.kind == units::ComponentKind::Inductor ? X / (2 * std::numbers::pi)
                                                            : X * (2 * std::numbers::pi);
        };
        Generator g2 = g;
        Load z2 = z0;
        g2.Xe = slip(x.sourcePart, g.Xe);
        if (x.loadPart.Given())
            z2.XL = slip(x.loadPart, z0.XL);
        const optimum::Optimum o2 = optimum::OptimumOf(x.kind, g2, z2);
        // RL = Re and E² / (4 Re) have no reactance in them.
        if (x.kind == Constraint::None)
            loads.push_back({WrongMethod::OmegaIsF, {}, o2.load.XL, {}});
        else
            loads.push_back({WrongMethod::OmegaIsF, o2.load.RL, o2.load.XL, o2.power});
        slippedOmega = x.form.frequency;
    }
    std::vector<Wrong> out;
    for (const Load3& l : loads) {
        const double w = l.method == WrongMethod::OmegaIsF ? slippedOmega : omega;
        for (std::size_t n = 0; n < x.answers.size(); ++n) {
            const ExpectedAnswer& a = x.answers[n];
            const std::optional<double> figure = a.quantity == Quantity::RL   ? l.RL
                                                 : a.quantity == Quantity::XL ? l.XL
                                                                              : l.P;
            if (!figure)
                continue;
            if (const std::optional<double> value = AsAnswer(a, *figure, w))
                out.push_back({n, l.method, *value});
        }
    }
    return out;
}

} // namespace potmax::exercises::known
