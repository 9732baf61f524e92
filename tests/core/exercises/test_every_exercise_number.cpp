// Every exercise number of every kind, in ohm and with components at 50 Hz:
// no known wrong method comes within five tolerances of a right answer, and
// in ohm a number gives the circuit it gave before that rule, unless that
// circuit broke it. The numbers are shared out over the worker pool; the
// sanitized build (and an emulated one) takes every POTMAX_NUMBER_STEP-th.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "FirstDraw.h"
#include "KnownWrongMethods.h"
#include "core/exercises/AnswerCheck.h"
#include "core/kernel/WorkerPool.h"

#ifndef POTMAX_NUMBER_STEP
#define POTMAX_NUMBER_STEP 1
#endif

using namespace potmax;
using namespace potmax::exercises;

namespace {

constexpr std::uint32_t kStep = POTMAX_NUMBER_STEP;

const KindChoice kChoices[] = {Constraint::None, Constraint::FixedReactance, Constraint::Resistive,
                               Constraint::FixedAngle, KindChoice()};

// Relative distance of a wrong answer from the right one, in tolerances of 1 %.
double Tolerances(double right, double wrong) {
    return std::fabs(wrong - right) / (kCheckTolerance * std::fabs(right));
}

// The smallest distance, in tolerances, of x's known wrong answers.
double Closest(const Exercise& x) {
    double closest = INFINITY;
    for (const known::Wrong& w : known::WrongAnswers(x))
        closest = std::min(closest, Tolerances(x.answers[w.answer].value, w.value));
    return closest;
}

// The first circuit as the draw now completes it, to judge it by the rule.
Exercise Completed(const first::FirstCircuit& c) {
    Exercise x;
    x.kind = c.kind;
    x.generator = c.generator;
    x.given = c.given;
    x.optimum = optimum::OptimumOf(c.kind, c.generator, c.given);
    x.answers = {{Quantity::RL, x.optimum.load.RL}};
    if (optimum::CaseOf(c.kind).asksReactance)
        x.answers.push_back({Quantity::XL, x.optimum.load.XL});
    x.answers.push_back({Quantity::P, x.optimum.power});
    return x;
}

struct Tally {
    std::uint64_t numbers = 0;
    std::uint64_t drawnAgain = 0;
    std::uint64_t passing = 0;         // wrong answers within 5 tolerances: none may be
    std::uint64_t redrawnNeedless = 0; // drawn again though the first circuit kept the rule
    std::uint64_t keptBreaking = 0;    // kept though the first circuit broke it
    std::uint32_t firstFault = 0;
    double closest = INFINITY;
};

Tally CountEveryNumber(const KindChoice& choice, const ExerciseForm& form) {
    std::mutex mutex;
    Tally total;
    const std::size_t count = kLastExerciseNumber / kStep;
    ParallelRows(count, [&](std::size_t firstRow, std::size_t lastRow) {
        Tally t;
        for (std::size_t row = firstRow; row < lastRow; ++row) {
            const auto number = static_cast<std::uint32_t>(1 + row * kStep);
            const Exercise x = DrawExercise(choice, number, form);
            ++t.numbers;
            const double closest = Closest(x);
            t.closest = std::min(t.closest, closest);
            bool fault = closest < kWrongAnswerMargin;
            if (!form.components) {
                const first::FirstCircuit c = first::FirstDraw(choice, number);
                const bool same =
                    c.kind == x.kind && c.generator == x.generator && c.given == x.given;
                const double firstClosest = Closest(Completed(c));
                // A hair of slack either way: the formulas here are not the
                // program's, and may differ from it in the last bit.
                if (!same) {
                    ++t.drawnAgain;
                    if (firstClosest >= kWrongAnswerMargin * (1 + 1e-9)) {
                        ++t.redrawnNeedless;
                        fault = true;
                    }
                } else if (firstClosest < kWrongAnswerMargin * (1 - 1e-9)) {
                    ++t.keptBreaking;
                    fault = true;
                }
            }
            if (fault && (t.firstFault == 0 || number < t.firstFault))
                t.firstFault = number;
            t.passing += closest < kWrongAnswerMargin;
        }
        const std::lock_guard<std::mutex> lock(mutex);
        total.numbers += t.numbers;
        total.drawnAgain += t.drawnAgain;
        total.passing += t.passing;
        total.redrawnNeedless += t.redrawnNeedless;
        total.keptBreaking += t.keptBreaking;
        total.closest = std::min(total.closest, t.closest);
        if (t.firstFault != 0 && (total.firstFault == 0 || t.firstFault < total.firstFault))
            total.firstFault = t.firstFault;
    });
    return total;
}

std::string Name(const KindChoice& choice) {
    return choice ? std::string(optimum::CaseOf(*choice).kindName) : std::string("misto");
}

void Report(const KindChoice& choice, const ExerciseForm& form, const Tally& t) {
    std::printf("%-16s %-6s numbers %7llu", Name(choice).c_str(), form.components ? "50 Hz" : "ohm",
                static_cast<unsigned long long>(t.numbers));
    if (!form.components)
        std::printf("  drawn again %7llu (%5.2f %%)", static_cast<unsigned long long>(t.drawnAgain),
                    100.0 * static_cast<double>(t.drawnAgain) / static_cast<double>(t.numbers));
    std::printf("  closest wrong answer %.2f tolerances\n", t.closest);
}

} // namespace

TEST(EveryExerciseNumber, NoWrongMethodComesNearAndOnlyBrokenCircuitsDrawAgain) {
    for (const KindChoice& choice : kChoices) {
        const Tally t = CountEveryNumber(choice, {});
        Report(choice, {}, t);
        SCOPED_TRACE(Name(choice) + ", first fault at n. " + std::to_string(t.firstFault));
        EXPECT_EQ(t.numbers, kLastExerciseNumber / kStep);
        EXPECT_EQ(t.passing, 0u);
        EXPECT_EQ(t.redrawnNeedless, 0u);
        EXPECT_EQ(t.keptBreaking, 0u);
        EXPECT_GE(t.closest, kWrongAnswerMargin);
        // The free case has no wrong method that comes near: nothing changes.
        if (choice == Constraint::None)
            EXPECT_EQ(t.drawnAgain, 0u);
        else
            EXPECT_GT(t.drawnAgain, 0u);
    }
}

TEST(EveryExerciseNumber, NoWrongMethodComesNearWithComponents) {
    const ExerciseForm form{true, 50};
    for (const KindChoice& choice : kChoices) {
        const Tally t = CountEveryNumber(choice, form);
        Report(choice, form, t);
        SCOPED_TRACE(Name(choice) + ", first fault at n. " + std::to_string(t.firstFault));
        EXPECT_EQ(t.passing, 0u);
        EXPECT_GE(t.closest, kWrongAnswerMargin);
    }
}
