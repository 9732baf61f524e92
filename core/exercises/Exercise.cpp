#include "core/exercises/Exercise.h"

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/ExerciseNetwork.h"
#include "core/exercises/ExerciseRandom.h"
#include "core/exercises/ExerciseSolution.h"
#include "core/exercises/WrongAnswers.h"
#include "core/optimum/Optimum.h"

namespace potmax::exercises {

namespace {

// A mixed series's seed, after the cases' own: kept when cases are added, so
// that its numbers keep their exercises; the networks' after it.
constexpr std::uint64_t kMixedSeed = 4;
constexpr std::uint64_t kNetworkSeed = 5;

// Draws of a circuit before the draw gives up on the rule of the wrong
// answers and keeps the last: no number at any frequency tried comes near.
constexpr int kMostCircuits = 10000;

double DrawValue(ExerciseRandom& random, int decade) {
    return E12Value(random.Below(kE12.size()), decade);
}

double DrawSign(ExerciseRandom& random) { return random.Below(2) == 0 ? 1.0 : -1.0; }

std::uint64_t SeedOf(KindChoice choice, const ExerciseForm& form) {
    if (form.network)
        return kNetworkSeed;
    return choice ? static_cast<std::uint64_t>(*choice) : kMixedSeed;
}

// The standard component nearest to the one that has the drawn reactance.
ExercisePart PartOf(double reactance, double f) {
    const units::Component exact = units::ComponentOf(reactance, f);
    return {exact.kind, NearestE12(exact.value)};
}

// The next circuit of the stream: the generator, then the given load until
// it is not (nearly) the conjugate one; with components each reactance is
// the one of its part. Sets x's circuit, parts and optimum.
void DrawCircuit(ExerciseRandom& random, Exercise& x) {
    const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);
    const double f = x.form.frequency;
    x.sourcePart = {};
    x.loadPart = {};
    x.given = {};

    // E from 10 to 820 V; the impedances within the same decade, so that
    // neither part of Ze is negligible.
    Generator& g = x.generator;
    g.E = DrawValue(random, 1 + static_cast<int>(random.Below(2)));
    const int decade = 1 + static_cast<int>(random.Below(2));
    g.Re = DrawValue(random, decade);
    g.Xe = DrawSign(random) * DrawValue(random, decade);
    if (x.form.components) {
        x.sourcePart = PartOf(g.Xe, f);
        g.Xe = units::ReactanceOf(x.sourcePart.Component(), f);
    }

    // A given load so near the conjugate that the answer is the free one's is
    // drawn again.
    const double nearlyFree = 0.999 * *optimum::TheoreticalMaximum(g);
    do {
        switch (c.given) {
            case optimum::Given::Reactance:
                x.given.XL = DrawSign(random) * DrawValue(random, decade);
                break;
            case optimum::Given::Resistance:
                x.given.RL = DrawValue(random, decade);
                break;
            case optimum::Given::Angle:
                x.given.RL = DrawValue(random, decade);
                x.given.XL = DrawSign(random) * DrawValue(random, decade);
                break;
            case optimum::Given::Nothing:
                break;
        }
        if (x.form.components && c.given != optimum::Given::Nothing) {
            x.loadPart = PartOf(x.given.XL, f);
            x.given.XL = units::ReactanceOf(x.loadPart.Component(), f);
        }
        x.optimum = optimum::OptimumOf(x.kind, g, x.given);
    } while (c.given != optimum::Given::Nothing && x.optimum.power >= nearlyFree);
}

} // namespace

Exercise DrawExercise(KindChoice choice, std::uint32_t number, const ExerciseForm& form) {
    Exercise x;
    x.number = number;
    x.form = form;
    ExerciseRandom random((SeedOf(choice, form) << 32) | number);
    if (form.network) {
        // The free kind on the network's equivalent, its impedances in ohm.
        x.chosen = Constraint::None;
        x.kind = Constraint::None;
        x.form.components = false;
    } else {
        x.chosen = choice;
        const auto cases = optimum::Cases();
        x.kind = choice ? *choice : cases[random.Below(4)]->constraint;
    }

    // A circuit where a known wrong method would pass, or come near, is
    // drawn again from the same stream: the numbers whose first circuit keeps
    // the rule keep their exercise.
    for (int n = 0; n < kMostCircuits; ++n) {
        if (x.form.network) {
            DrawNetwork(random, x);
            x.optimum = optimum::OptimumOf(x.kind, x.generator, x.given);
        } else {
            DrawCircuit(random, x);
        }
        Solve(x);
        if (WrongAnswersClear(x, kCheckTolerance))
            break;
    }
    return x;
}

bool SameQuestion(const Exercise& a, const Exercise& b) {
    return a.kind == b.kind && a.generator == b.generator && a.given == b.given &&
           a.form.components == b.form.components && a.form.network == b.form.network &&
           (!a.form.components || a.form.frequency == b.form.frequency);
}

} // namespace potmax::exercises
