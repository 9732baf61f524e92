#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "FirstDraw.h"
#include "core/exercises/E12Series.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/SheetNumbers.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

const KindChoice kMixed;
const KindChoice kAllKinds[] = {Constraint::None, Constraint::FixedReactance, Constraint::Resistive,
                                Constraint::FixedAngle, kMixed};

// Accepts 10 to 820 only, the two decades an exercise may use; 2200 fails, though E12Value can
// make it. Exact comparison works as the values are whole numbers. Zero and negative values fail,
// so callers pass the magnitude of a reactance.
bool IsE12(double value) {
    for (int decade = 1; decade <= 2; ++decade)
        for (std::size_t n = 0; n < kE12.size(); ++n)
            if (E12Value(n, decade) == value)
                return true;
    return false;
}

} // namespace

TEST(ExerciseDraw, E12ValuesAreWholeNumbersOfEachDecade) {
    EXPECT_EQ(E12Value(0, 1), 10);
    EXPECT_EQ(E12Value(8, 1), 47);
    EXPECT_EQ(E12Value(11, 2), 820);
    EXPECT_EQ(E12Value(4, 3), 2200);
}

// A component as a shop sells it: the E12 value nearest in ratio, the
// boundary between neighbours a and b at sqrt(a b).
TEST(ExerciseDraw, NearestE12ValueOfAnySize) {
    struct Row {
        double value;
        E12Number nearest;
    };
    const Row rows[] = {
        {0.0318, {33, -3}},   // 10 Ω at 50 Hz: 31.8 mH
        {318.3e-6, {33, -5}}, // 10 Ω at 50 Hz: 318 µF
        {1.05, {10, -1}},     {47, {47, 0}},
        {4.7e-9, {47, -10}},  {90.6, {10, 1}},  // above sqrt(82 · 100) = 90.55 is 100 ...
        {90.5, {82, 0}},                        // ... below it 82
        {10.95, {10, 0}},     {10.96, {12, 0}}, // sqrt(10 · 12) = 10.954
        {8200, {82, 2}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NearestE12(row.value), row.nearest) << row.value;
    EXPECT_EQ((E12Number{33, -3}.Value()), 33.0 / 1000);
    EXPECT_EQ((E12Number{82, 2}.Value()), 8200);
}

struct PinnedRow {
    KindChoice chosen;
    std::uint32_t number;
    Constraint kind;
    Generator generator;
    Load given;
};

// A number gives the same exercise on any machine: these circuits are fixed
// for good, as sheets handed out carry their numbers. Five of them (fixed
// angle n. 1, 2, 77, 4242 and resistive n. 999999) were drawn again when the
// rule of the wrong answers came; FirstPinnedCircuits.inc has what they were.
TEST(ExerciseDraw, PinnedCircuitsOfATableOfNumbers) {
    const PinnedRow rows[] = {
#include "PinnedCircuits.inc"
    };
    for (const PinnedRow& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << (row.chosen ? static_cast<int>(*row.chosen) : -1) << " n. " << row.number);
        const Exercise x = DrawExercise(row.chosen, row.number);
        EXPECT_EQ(x.chosen, row.chosen);
        EXPECT_EQ(x.number, row.number);
        EXPECT_EQ(x.kind, row.kind);
        EXPECT_EQ(x.generator, row.generator);
        EXPECT_EQ(x.given, row.given);
    }
}

// The reference the count over every number compares with is the draw as it
// was: it gives the circuits that draw pinned then.
TEST(ExerciseDraw, TheReferenceIsTheFirstDraw) {
    const PinnedRow rows[] = {
#include "FirstPinnedCircuits.inc"
    };
    for (const PinnedRow& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << (row.chosen ? static_cast<int>(*row.chosen) : -1) << " n. " << row.number);
        const first::FirstCircuit x = first::FirstDraw(row.chosen, row.number);
        EXPECT_EQ(x.kind, row.kind);
        EXPECT_EQ(x.generator, row.generator);
        EXPECT_EQ(x.given, row.given);
    }
}

// With components a number draws the circuit it draws in ohm, each reactance
// the nearest E12 inductor or capacitor at the frequency; pinned at 50 Hz.
TEST(ExerciseDraw, PinnedComponentsAtFiftyHertz) {
    using units::ComponentKind::Capacitor;
    using units::ComponentKind::Inductor;
    const ExercisePart kNoPart;
    struct Row {
        KindChoice chosen;
        std::uint32_t number;
        Constraint kind;
        double E, Re;
        ExercisePart source;
        double R0;
        ExercisePart load;
    };
    const Row rows[] = {
#include "PinnedParts.inc"
    };
    const ExerciseForm form{true, 50};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << (row.chosen ? static_cast<int>(*row.chosen) : -1) << " n. " << row.number);
        const Exercise x = DrawExercise(row.chosen, row.number, form);
        EXPECT_EQ(x.form, form);
        EXPECT_EQ(x.kind, row.kind);
        EXPECT_EQ(x.generator.E, row.E);
        EXPECT_EQ(x.generator.Re, row.Re);
        EXPECT_EQ(x.sourcePart, row.source);
        EXPECT_EQ(x.given.RL, row.R0);
        EXPECT_EQ(x.loadPart, row.load);
        EXPECT_EQ(x.generator.Xe, units::ReactanceOf(row.source.Component(), 50));
        if (row.load.Given()) {
            EXPECT_EQ(x.given.XL, units::ReactanceOf(row.load.Component(), 50));
        }
    }
}

// Every frequency gives standard parts whose reactances are the circuit's,
// asks the load's reactance as its component in a unit that suits it, and
// adds the steps from the components to the reactances and back.
TEST(ExerciseDraw, ComponentsAtEveryFrequency) {
    for (const double f : {1.0, 50.0, 60.0, 400.0, 1e4, 1e6}) {
        for (const KindChoice& chosen : kAllKinds) {
            for (std::uint32_t number = 1; number <= 300; ++number) {
                SCOPED_TRACE(testing::Message()
                             << f << " Hz, " << (chosen ? static_cast<int>(*chosen) : -1) << " n. "
                             << number);
                const Exercise x = DrawExercise(chosen, number, {true, f});
                const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);
                ASSERT_TRUE(x.sourcePart.Given());
                EXPECT_EQ(x.generator.Xe, units::ReactanceOf(x.sourcePart.Component(), f));
                EXPECT_EQ(x.loadPart.Given(), c.given != optimum::Given::Nothing);
                EXPECT_TRUE(std::find(kE12.begin(), kE12.end(), x.sourcePart.value.mantissa) !=
                            kE12.end());
                std::size_t asked = 0;
                for (const ExpectedAnswer& a : x.answers) {
                    if (a.quantity != Quantity::XL)
                        continue;
                    ++asked;
                    const units::Component exact = units::ComponentOf(x.optimum.load.XL, f);
                    ASSERT_EQ(a.component, exact.kind);
                    EXPECT_GE(std::fabs(a.value), 1);
                    EXPECT_LT(std::fabs(a.value), 1000);
                    EXPECT_NEAR(a.value * std::pow(10.0, a.exponent), exact.value,
                                1e-12 * exact.value);
                }
                EXPECT_EQ(asked, c.asksReactance ? 1u : 0u);
                // The parts' steps, the optimum's, the component asked.
                EXPECT_EQ(x.steps.size(),
                          (x.loadPart.Given() ? 2 : 1) + x.optimum.steps.size() + asked);
            }
        }
    }
    // The form is part of the question: the same number in ohm is another.
    const Exercise ohm = DrawExercise(Constraint::FixedReactance, 1);
    EXPECT_TRUE(ohm.steps.size() == ohm.optimum.steps.size());
    EXPECT_FALSE(SameQuestion(ohm, DrawExercise(Constraint::FixedReactance, 1, {true, 50})));
    EXPECT_FALSE(SameQuestion(DrawExercise(Constraint::FixedReactance, 1, {true, 60}),
                              DrawExercise(Constraint::FixedReactance, 1, {true, 50})));
    EXPECT_TRUE(SameQuestion(DrawExercise(Constraint::FixedReactance, 1, {true, 50}),
                             DrawExercise(Constraint::FixedReactance, 1, {true, 50})));
    // In ohm the frequency is not read.
    EXPECT_TRUE(SameQuestion(ohm, DrawExercise(Constraint::FixedReactance, 1, {false, 60})));
}

TEST(ExerciseDraw, EveryKindDrawsFriendlyValuesAndTheRightQuestions) {
    for (const KindChoice& chosen : kAllKinds) {
        std::set<Constraint> kinds;
        int negative = 0;
        int positive = 0;
        for (std::uint32_t number = 1; number <= 3000; ++number) {
            const Exercise x = DrawExercise(chosen, number);
            SCOPED_TRACE(testing::Message()
                         << (chosen ? static_cast<int>(*chosen) : -1) << " n. " << number);
            ASSERT_TRUE(!chosen || x.kind == *chosen);
            kinds.insert(x.kind);
            const Generator& g = x.generator;
            ASSERT_TRUE(IsE12(g.E) && IsE12(g.Re) && IsE12(std::abs(g.Xe)));
            (g.Xe < 0 ? negative : positive) += 1;
            ASSERT_EQ(x.answers.size(),
                      x.kind == Constraint::FixedReactance || x.kind == Constraint::Resistive ? 2u
                                                                                              : 3u);
            EXPECT_EQ(x.answers.front().quantity, Quantity::RL);
            EXPECT_EQ(x.answers.front().value, x.optimum.load.RL);
            EXPECT_EQ(x.answers.back().quantity, Quantity::P);
            EXPECT_EQ(x.answers.back().value, x.optimum.power);
            switch (x.kind) {
                case Constraint::None:
                    EXPECT_EQ(x.optimum.power, g.E * g.E / (4 * g.Re));
                    EXPECT_EQ(x.given.RL, 0);
                    EXPECT_EQ(x.given.XL, 0);
                    break;
                case Constraint::FixedReactance:
                    ASSERT_TRUE(IsE12(std::abs(x.given.XL)));
                    EXPECT_EQ(x.optimum.load.XL, x.given.XL);
                    break;
                case Constraint::Resistive:
                    EXPECT_EQ(x.optimum.load.XL, 0);
                    break;
                case Constraint::FixedAngle:
                    ASSERT_TRUE(IsE12(x.given.RL) && IsE12(std::abs(x.given.XL)));
                    EXPECT_EQ(x.answers[1].value, x.optimum.load.XL);
                    break;
            }
            // A given load is never (nearly) the conjugate one.
            const double free = g.E * g.E / (4 * g.Re);
            if (x.kind == Constraint::FixedReactance || x.kind == Constraint::FixedAngle) {
                EXPECT_LT(x.optimum.power, 0.999 * free);
            } else if (x.kind == Constraint::Resistive) {
                EXPECT_LT(x.optimum.power, free);
            }
        }
        EXPECT_EQ(kinds.size(), !chosen ? 4u : 1u);
        EXPECT_GT(negative, 1200);
        EXPECT_GT(positive, 1200);
    }
}

TEST(ExerciseDraw, KindAndNumberBothChooseTheCircuit) {
    EXPECT_FALSE(
        SameQuestion(DrawExercise(Constraint::None, 1), DrawExercise(Constraint::None, 2)));
    const Exercise a = DrawExercise(Constraint::Resistive, 77);
    EXPECT_TRUE(SameQuestion(a, DrawExercise(Constraint::Resistive, 77)));
    EXPECT_FALSE(SameQuestion(a, DrawExercise(Constraint::FixedReactance, 77)));
}

TEST(ExerciseDraw, SheetsAreDifferentExercisesFromTheFirstNumber) {
    for (const KindChoice& kind : kAllKinds) {
        const std::vector<Exercise> sheets = SheetExercises(kind, 4242, 60);
        ASSERT_EQ(sheets.size(), 60u);
        EXPECT_EQ(sheets.front().number, 4242u);
        for (std::size_t a = 0; a < sheets.size(); ++a) {
            EXPECT_EQ(sheets[a].chosen, kind);
            EXPECT_GE(sheets[a].number, 1u);
            EXPECT_LE(sheets[a].number, kLastExerciseNumber);
            for (std::size_t b = 0; b < a; ++b)
                EXPECT_FALSE(SameQuestion(sheets[a], sheets[b])) << a << " " << b;
        }
        const std::vector<Exercise> again = SheetExercises(kind, 4242, 60);
        for (std::size_t n = 0; n < sheets.size(); ++n)
            EXPECT_EQ(again[n].number, sheets[n].number);
    }
    EXPECT_TRUE(SheetExercises(Constraint::None, 1, 0).empty());
    EXPECT_EQ(SheetExercises(Constraint::None, 1, 1).size(), 1u);
}
