#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/exercises/E12Series.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/SheetNumbers.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

const KindChoice kMixed;
const KindChoice kAllKinds[] = {Constraint::None, Constraint::FixedReactance, Constraint::Resistive,
                                Constraint::FixedAngle, kMixed};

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

// A number gives the same exercise on any machine: these circuits are fixed
// for good, as sheets handed out carry their numbers.
TEST(ExerciseDraw, PinnedCircuitsOfATableOfNumbers) {
    struct Row {
        KindChoice chosen;
        std::uint32_t number;
        Constraint kind;
        Generator generator;
        Load given;
    };
    const Row rows[] = {
#include "PinnedCircuits.inc"
    };
    for (const Row& row : rows) {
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
