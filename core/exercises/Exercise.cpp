#include "core/exercises/Exercise.h"

#include "core/exercises/E12Series.h"
#include "core/exercises/ExerciseRandom.h"
#include "core/optimum/Optimum.h"

namespace potmax::exercises {

namespace {

// A mixed series's seed, after the cases' own: kept when cases are added, so
// that its numbers keep their exercises.
constexpr std::uint64_t kMixedSeed = 4;

double DrawValue(ExerciseRandom& random, int decade) {
    return E12Value(random.Below(kE12.size()), decade);
}

double DrawSign(ExerciseRandom& random) { return random.Below(2) == 0 ? 1.0 : -1.0; }

std::uint64_t SeedOf(KindChoice choice) {
    return choice ? static_cast<std::uint64_t>(*choice) : kMixedSeed;
}

} // namespace

Exercise DrawExercise(KindChoice choice, std::uint32_t number) {
    Exercise x;
    x.chosen = choice;
    x.number = number;
    ExerciseRandom random((SeedOf(choice) << 32) | number);
    const auto cases = optimum::Cases();
    x.kind = choice ? *choice : cases[random.Below(4)]->constraint;
    const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);

    // E from 10 to 820 V; the impedances within the same decade, so that
    // neither part of Ze is negligible.
    Generator& g = x.generator;
    g.E = DrawValue(random, 1 + static_cast<int>(random.Below(2)));
    const int decade = 1 + static_cast<int>(random.Below(2));
    g.Re = DrawValue(random, decade);
    g.Xe = DrawSign(random) * DrawValue(random, decade);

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
        x.optimum = optimum::OptimumOf(x.kind, g, x.given);
    } while (c.given != optimum::Given::Nothing && x.optimum.power >= nearlyFree);

    x.answers.push_back({Quantity::RL, x.optimum.load.RL});
    if (c.asksReactance)
        x.answers.push_back({Quantity::XL, x.optimum.load.XL});
    x.answers.push_back({Quantity::P, x.optimum.power});
    return x;
}

bool SameQuestion(const Exercise& a, const Exercise& b) {
    return a.kind == b.kind && a.generator == b.generator && a.given == b.given;
}

} // namespace potmax::exercises
