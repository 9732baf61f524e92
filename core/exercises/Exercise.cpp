/*
 * Makes an exercise from a kind and a number: both seed one random sequence, from which the
 * question, the generator and any given load are drawn in turn. The closed-form optimum then
 * supplies the expected answers. Adding, dropping or moving a draw changes the circuits that
 * existing numbers stand for.
 */
#include "core/exercises/Exercise.h"

#include "core/exercises/E12Series.h"
#include "core/exercises/ExerciseRandom.h"

namespace potmax::exercises {

namespace {

constexpr ExerciseKind kDrawnKinds[] = {ExerciseKind::Free, ExerciseKind::FixedReactance,
                                        ExerciseKind::ResistiveLoad, ExerciseKind::FixedAngle};

double DrawValue(ExerciseRandom& random, int decade) {
    return E12Value(random.Below(kE12.size()), decade);
}

double DrawSign(ExerciseRandom& random) { return random.Below(2) == 0 ? 1.0 : -1.0; }

} // namespace

Exercise DrawExercise(ExerciseKind kind, std::uint32_t number) {
    Exercise x;
    x.chosen = kind;
    x.number = number;
    // The kind fills the upper 32 bits and the number the lower, so no two pairs share a seed. It
    // is the kind as asked: a Mixed exercise that turns out Free is seeded differently from the
    // Free one of that number.
    ExerciseRandom random((static_cast<std::uint64_t>(kind) << 32) | number);
    x.kind = kind == ExerciseKind::Mixed ? kDrawnKinds[random.Below(4)] : kind;

    // E from 10 to 820 V; the impedances within the same decade, so that
    // neither part of Ze is negligible.
    Generator& g = x.generator;
    g.E = DrawValue(random, 1 + static_cast<int>(random.Below(2)));
    const int decade = 1 + static_cast<int>(random.Below(2));
    g.Re = DrawValue(random, decade);
    g.Xe = DrawSign(random) * DrawValue(random, decade);

    // A given load so near the conjugate that the answer is the free one's is
    // drawn again.
    const double nearlyFree = 0.999 * FreeOptimum(g).P;
    switch (x.kind) {
        case ExerciseKind::FixedReactance:
            // With Re = 82 and Xe = 10, a drawn XL of -12 leaves a sum of -2 and 0.9999 of the
            // free power, so it is rejected.
            do {
                x.givenXL = DrawSign(random) * DrawValue(random, decade);
                x.optimum = FixedReactanceOptimum(g, x.givenXL);
            } while (x.optimum.P >= nearlyFree);
            x.answers = {{Quantity::RL, x.optimum.RL}, {Quantity::P, x.optimum.P}};
            break;
        case ExerciseKind::ResistiveLoad:
            // Needs no redraw: even the smallest ratio, Xe = 10 to Re = 82, gives only 0.996 of
            // the free power. XL is 0 by the question, so it is not asked.
            x.optimum = ResistiveLoadOptimum(g);
            x.answers = {{Quantity::RL, x.optimum.RL}, {Quantity::P, x.optimum.P}};
            break;
        case ExerciseKind::FixedAngle:
            do {
                x.givenRL = DrawValue(random, decade);
                x.givenXL = DrawSign(random) * DrawValue(random, decade);
                x.optimum = FixedAngleOptimum(g, x.givenRL, x.givenXL);
            } while (x.optimum.P >= nearlyFree);
            x.answers = {{Quantity::RL, x.optimum.RL},
                         {Quantity::XL, x.optimum.XL},
                         {Quantity::P, x.optimum.P}};
            break;
        case ExerciseKind::Free:
        // Mixed was replaced by a drawn kind above; the label completes the switch.
        case ExerciseKind::Mixed:
            x.optimum = FreeOptimum(g);
            x.answers = {{Quantity::RL, x.optimum.RL},
                         {Quantity::XL, x.optimum.XL},
                         {Quantity::P, x.optimum.P}};
            break;
    }
    return x;
}

// Compares what the reader is given, not number or chosen, so different numbers can match. Exact
// equality works because the values are whole numbers from the series.
bool SameQuestion(const Exercise& a, const Exercise& b) {
    return a.kind == b.kind && a.generator.E == b.generator.E && a.generator.Re == b.generator.Re &&
           a.generator.Xe == b.generator.Xe && a.givenRL == b.givenRL && a.givenXL == b.givenXL;
}

} // namespace potmax::exercises
