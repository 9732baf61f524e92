// "Trova prima l'equivalente": the network exercises. Their generator is the
// network's Thevenin equivalent to the bit, the answers the free optimum on
// it; a class's known mistakes in reducing the network, written out here
// from their textbook formulas, never come within five tolerances of a right
// answer, and each is named when typed; the numbers are a stream of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <set>
#include <string>

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/Quantities.h"
#include "core/exercises/ScoreSeries.h"
#include "core/exercises/WrongAnswers.h"

using namespace potmax;
using namespace potmax::exercises;
using thevenin::Network;

namespace {

const ExerciseForm kNetwork{false, units::kDefaultFrequency, true};

using C = std::complex<double>;

C Z(const thevenin::Component& c) { return {c.R, c.X}; }

struct Known {
    std::size_t answer;
    WrongMethod method;
    double value;
};

// The mistakes by the textbook: the source for Eth, Z1 + Z2 for their
// parallel, Z2 forgotten in Zth, and with two sources E2 forgotten; then the
// conjugate of what was found.
std::vector<Known> KnownMistakes(const Exercise& x) {
    const thevenin::NetworkInput& n = *x.network;
    const C z1 = Z(n.Z[0]), z2 = Z(n.Z[1]);
    const C z3 = n.network == Network::DividerSeries ? Z(n.Z[2]) : C{};
    const double E = x.generator.E, Re = x.generator.Re;
    std::vector<Known> out;
    out.push_back({2, WrongMethod::SourceForEth, n.E1 * n.E1 / (4 * Re)});
    for (const auto& [method, z] : {std::pair{WrongMethod::SeriesForParallel, z1 + z2 + z3},
                                    std::pair{WrongMethod::ShuntForgotten, z1 + z3}}) {
        out.push_back({0, method, z.real()});
        out.push_back({1, method, -z.imag()});
        out.push_back({2, method, E * E / (4 * z.real())});
    }
    if (n.network == Network::TwoSources) {
        const double alone = std::abs(n.E1 * z2 / (z1 + z2));
        out.push_back({2, WrongMethod::OneSource, alone * alone / (4 * Re)});
    }
    return out;
}

double Tolerances(double right, double wrong) {
    return std::fabs(wrong - right) / (kCheckTolerance * std::fabs(right));
}

bool InE12(double v) {
    for (const int m : kE12)
        for (const double d : {1.0, 10.0, 100.0})
            if (v == m * d)
                return true;
    return false;
}

} // namespace

TEST(NetworkExercises, TheGeneratorIsTheEquivalent) {
    for (std::uint32_t number : {1u, 2u, 77u, 4242u, 999999u}) {
        const Exercise x = DrawExercise(Constraint::None, number, kNetwork);
        ASSERT_TRUE(x.network) << number;
        const thevenin::Equivalent e = thevenin::EquivalentOf(*x.network);
        ASSERT_TRUE(e.Exists());
        EXPECT_EQ(x.generator, thevenin::GeneratorOf(e)) << number;
        EXPECT_EQ(x.kind, Constraint::None);
        EXPECT_FALSE(x.form.components);
        // The free optimum on it, and its closed forms' figures as the answers.
        ASSERT_EQ(x.answers.size(), 3u);
        EXPECT_EQ(x.answers[0].value, x.generator.Re);
        EXPECT_EQ(x.answers[1].value, -x.generator.Xe);
        EXPECT_EQ(x.answers[2].value, x.optimum.power);
        EXPECT_DOUBLE_EQ(x.optimum.power, x.generator.E * x.generator.E / (4 * x.generator.Re));
        // The network's steps come first, and end on the generator.
        ASSERT_FALSE(x.networkSteps.empty());
        EXPECT_EQ(x.networkSteps.back().figures.size(), 3u);
        EXPECT_EQ(x.networkSteps.back().figures[0].value.real, x.generator.E);
        // The same number, the same network.
        const Exercise again = DrawExercise(Constraint::None, number, kNetwork);
        EXPECT_TRUE(SameQuestion(x, again));
        EXPECT_EQ(again.generator, x.generator);
        // Not the free exercise of that number.
        EXPECT_FALSE(SameQuestion(x, DrawExercise(Constraint::None, number)));
    }
}

// Over a sample of the numbers: every network, values of the series, and no
// known mistake near a right answer, each named by the program.
TEST(NetworkExercises, NoKnownMistakePasses) {
    std::set<int> networks;
    double closest = INFINITY;
    for (std::uint32_t number = 1; number <= kLastExerciseNumber; number += 997) {
        const Exercise x = DrawExercise(Constraint::None, number, kNetwork);
        ASSERT_TRUE(x.network);
        const thevenin::NetworkInput& n = *x.network;
        networks.insert(static_cast<int>(n.network));
        EXPECT_TRUE(InE12(n.E1)) << number;
        for (int z = 0; z < thevenin::ImpedanceCount(n.network); ++z) {
            EXPECT_TRUE(InE12(n.Z[z].R)) << number;
            EXPECT_TRUE(n.Z[z].X == 0 || InE12(std::fabs(n.Z[z].X))) << number;
        }
        EXPECT_TRUE(WrongAnswersClear(x, kCheckTolerance)) << number;
        for (const Known& k : KnownMistakes(x)) {
            const double right = x.answers[k.answer].value;
            closest = std::min(closest, Tolerances(right, k.value));
            EXPECT_GE(Tolerances(right, k.value), kWrongAnswerMargin)
                << number << ": " << WrongMethodLabel(k.method);
            // Typed, the mistake is named.
            const WrongAnswer* named = MistakeOf(x, k.answer, k.value, kCheckTolerance);
            ASSERT_NE(named, nullptr) << number << ": " << WrongMethodLabel(k.method);
            EXPECT_FALSE(named->sentence.empty());
        }
    }
    EXPECT_EQ(networks.size(), 3u);
    EXPECT_GE(closest, kWrongAnswerMargin);
}

// Each network names its mistakes in its own words.
TEST(NetworkExercises, MistakesNamedForTheirNetwork) {
    std::set<std::string> sentences;
    for (std::uint32_t number = 1; number <= 300; ++number) {
        const Exercise x = DrawExercise(Constraint::None, number, kNetwork);
        for (const WrongAnswer& w : x.wrongAnswers) {
            sentences.insert(std::string(w.sentence));
            if (w.method == WrongMethod::OneSource) {
                EXPECT_EQ(x.network->network, Network::TwoSources);
            }
        }
    }
    // E0 and E1 for the source, the series, Z2 and Z1 alone, E2; the free
    // kind's sign, peak and rms.
    EXPECT_EQ(sentences.size(), 9u);
}

TEST(NetworkExercises, AKindOfItsOwn) {
    const MarkedText name = KindChoiceName(Constraint::None, kNetwork);
    EXPECT_EQ(std::string(name.text), "trova prima l'equivalente");
    EXPECT_NE(SeriesKey(Constraint::None, 5, kNetwork), SeriesKey(Constraint::None, 5));
    EXPECT_NE(SeriesKey(Constraint::None, 5, kNetwork), SeriesKey(Constraint::None, 5, {true, 50}));
    // The figures it gives: the sources and each impedance's parts.
    const Exercise x = DrawExercise(Constraint::None, 3, kNetwork);
    const std::vector<GivenFigure> given = GivenFigures(x);
    EXPECT_EQ(given.size(), (x.network->network == Network::TwoSources ? 2u : 1u) +
                                2u * thevenin::ImpedanceCount(x.network->network));
    EXPECT_EQ(given.front().value, x.network->E1);
}
