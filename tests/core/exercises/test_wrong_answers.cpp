// A table of answers as a student who used a wrong method would type them,
// rounded as a student rounds, and the mistake that "Verifica" names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/WrongAnswers.h"
#include "core/units/SignificantDigits.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

using M = WrongMethod;
using Typed = std::function<double(const Exercise&)>;

double Rounded(double v) { return units::RoundToDigits(v, 3); }

double Right(const Exercise& x, std::size_t n) { return x.answers.at(n).value; }

double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }

struct Row {
    const char* what;
    KindChoice kind;
    std::uint32_t number;
    ExerciseForm form;
    std::size_t answer;
    Typed typed;
    std::optional<M> named;
};

const ExerciseForm kOhm;
const ExerciseForm kFifty{true, 50};

// Fixed reactance n. 4242: E = 82 V, Ze = 330 + j390 Ω, XL = −150 Ω.
// Resistive n. 4242: E = 18 V, Ze = 820 − j390 Ω.
// Fixed angle n. 999999: E = 820 V, Ze = 680 − j820 Ω, Z0 = 390 + j820 Ω.
// Free n. 1: E = 390 V, Ze = 82 − j47 Ω.
const Row kRows[] = {
    {"RL = Re", Constraint::FixedReactance, 4242, kOhm, 0,
     [](const Exercise& x) { return x.generator.Re; }, M::ConjugateResistance},
    {"Pmax for P", Constraint::FixedReactance, 4242, kOhm, 1,
     [](const Exercise&) { return Rounded(82.0 * 82 / (4 * 330)); }, M::FreePower},
    {"Xe - XL", Constraint::FixedReactance, 4242, kOhm, 0,
     [](const Exercise&) { return Rounded(Hypot(330, 390 + 150)); }, M::ReactanceSign},
    {"P of Xe - XL", Constraint::FixedReactance, 4242, kOhm, 1,
     [](const Exercise&) { return Rounded(82.0 * 82 / (2 * (330 + Hypot(330, 540)))); },
     M::ReactanceSign},
    {"peak for rms", Constraint::FixedReactance, 4242, kOhm, 1,
     [](const Exercise& x) { return Rounded(2 * Right(x, 1)); }, M::PeakForRms},
    {"rms for peak", Constraint::FixedReactance, 4242, kOhm, 1,
     [](const Exercise& x) { return Rounded(Right(x, 1) / 2); }, M::RmsForPeak},
    {"right, rounded", Constraint::FixedReactance, 4242, kOhm, 0,
     [](const Exercise& x) { return Rounded(Right(x, 0)); }, std::nullopt},
    {"wrong, by no known method", Constraint::FixedReactance, 4242, kOhm, 0,
     [](const Exercise& x) { return 1.3 * Right(x, 0); }, std::nullopt},
    {"RL = Re", Constraint::Resistive, 4242, kOhm, 0, [](const Exercise&) { return 820.0; },
     M::ConjugateResistance},
    {"Pmax for P", Constraint::Resistive, 4242, kOhm, 1,
     [](const Exercise&) { return Rounded(18.0 * 18 / (4 * 820)); }, M::FreePower},
    {"RL = Re", Constraint::FixedAngle, 999999, kOhm, 0, [](const Exercise&) { return 680.0; },
     M::ConjugateResistance},
    {"XL = -Xe", Constraint::FixedAngle, 999999, kOhm, 1, [](const Exercise&) { return 820.0; },
     M::ConjugateReactance},
    {"|ZL| = Re, RL", Constraint::FixedAngle, 999999, kOhm, 0,
     [](const Exercise&) { return Rounded(680 * 390 / Hypot(390, 820)); }, M::ModulusRe},
    {"|ZL| = Re, XL", Constraint::FixedAngle, 999999, kOhm, 1,
     [](const Exercise&) { return Rounded(680 * 820 / Hypot(390, 820)); }, M::ModulusRe},
    {"sign of theta", Constraint::FixedAngle, 999999, kOhm, 1,
     [](const Exercise& x) { return -Rounded(Right(x, 1)); }, M::ReactanceSign},
    {"Pmax for P", Constraint::FixedAngle, 999999, kOhm, 2,
     [](const Exercise&) { return Rounded(820.0 * 820 / (4 * 680)); }, M::FreePower},
    {"XLott = Xe", Constraint::None, 1, kOhm, 1, [](const Exercise&) { return -47.0; },
     M::ReactanceSign},
    {"peak for rms", Constraint::None, 1, kOhm, 2,
     [](const Exercise&) { return Rounded(390.0 * 390 / (2 * 82)); }, M::PeakForRms},
    {"right", Constraint::None, 1, kOhm, 0, [](const Exercise&) { return 82.0; }, std::nullopt},
    // Fixed reactance n. 1 at 50 Hz: Ce = 39 µF, L = 39 mH; with omega = f
    // Xe is 2 pi times larger and XL 2 pi times smaller.
    {"omega = f", Constraint::FixedReactance, 1, kFifty, 0,
     [](const Exercise& x) {
         const double xe = -1 / (50 * 39e-6), xl = 50 * 39e-3;
         return Rounded(Hypot(x.generator.Re, xe + xl));
     },
     M::OmegaIsF},
    // Free n. 1 at 50 Hz: Ce = 68 µF, so Lott = 1 / (omega² Ce); with
    // omega = f it is (2 pi)² times larger, in the mH the answer asks.
    {"omega = f, Lott", Constraint::None, 1, kFifty, 1,
     [](const Exercise&) { return Rounded(1 / (50.0 * 50 * 68e-6) * 1000); }, M::OmegaIsF},
};

} // namespace

TEST(WrongAnswers, TheMistakeNamedForEachKind) {
    for (const Row& row : kRows) {
        const Exercise x = DrawExercise(row.kind, row.number, row.form);
        const double typed = row.typed(x);
        SCOPED_TRACE(testing::Message() << row.what << " (" << typed << ")");
        ASSERT_LT(row.answer, x.answers.size());
        const WrongAnswer* w = MistakeOf(x, row.answer, typed, kCheckTolerance);
        ASSERT_EQ(w != nullptr, row.named.has_value());
        if (w) {
            EXPECT_EQ(w->method, *row.named);
            EXPECT_EQ(w->answer, row.answer);
            EXPECT_FALSE(AnswerRight(x.answers[row.answer].value, typed));
        }
    }
}

// The words for the fixed reactance; every kind's sentences differ
// where its constraint does.
TEST(WrongAnswers, SentencesAsATeacherWritesThem) {
    const Exercise fixed = DrawExercise(Constraint::FixedReactance, 4242);
    const WrongAnswer* w = MistakeOf(fixed, 0, fixed.generator.Re, kCheckTolerance);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sentence, "Hai usato RL = Re: vale solo quando anche XL si può scegliere. Con "
                           "XL fissata, l'ottimo è RL = |Re + j(Xe + XL)|.");
    std::set<std::string> sentences;
    for (const Constraint kind : {Constraint::None, Constraint::FixedReactance,
                                  Constraint::Resistive, Constraint::FixedAngle}) {
        for (const ExerciseForm& form : {kOhm, kFifty}) {
            const Exercise x = DrawExercise(kind, 999999, form);
            for (const WrongAnswer& a : x.wrongAnswers) {
                EXPECT_FALSE(a.sentence.empty());
                EXPECT_EQ(a.sentence.back(), '.');
                EXPECT_FALSE(WrongMethodLabel(a.method).empty());
                if (a.method == M::OmegaIsF) {
                    EXPECT_NE(a.sentence.find("2π"), std::string_view::npos);
                }
                sentences.insert(std::string(a.sentence));
            }
        }
    }
    // RL = Re (3), XL = −Xe, Pmax (3), |ZL| = Re, the sign (3), peak, rms, omega.
    EXPECT_EQ(sentences.size(), 14u);
}

// The methods a kind has, and their figures: a method leaves alone what it
// does not touch (the free case's RL and Pmax under omega = f).
TEST(WrongAnswers, EachKindItsOwnMethods) {
    const auto methods = [](const Exercise& x) {
        std::multiset<std::pair<std::size_t, M>> out;
        for (const WrongAnswer& w : x.wrongAnswers)
            out.insert({w.answer, w.method});
        return out;
    };
    using P = std::pair<std::size_t, M>;
    EXPECT_EQ(methods(DrawExercise(Constraint::None, 1)),
              (std::multiset<P>{{1, M::ReactanceSign}, {2, M::PeakForRms}, {2, M::RmsForPeak}}));
    EXPECT_EQ(methods(DrawExercise(Constraint::None, 1, kFifty)),
              (std::multiset<P>{{1, M::OmegaIsF}, {2, M::PeakForRms}, {2, M::RmsForPeak}}));
    EXPECT_EQ(methods(DrawExercise(Constraint::Resistive, 1)),
              (std::multiset<P>{{0, M::ConjugateResistance},
                                {1, M::FreePower},
                                {1, M::PeakForRms},
                                {1, M::RmsForPeak}}));
    EXPECT_EQ(methods(DrawExercise(Constraint::FixedReactance, 1, kFifty)),
              (std::multiset<P>{{0, M::ConjugateResistance},
                                {0, M::ReactanceSign},
                                {0, M::OmegaIsF},
                                {1, M::FreePower},
                                {1, M::ReactanceSign},
                                {1, M::PeakForRms},
                                {1, M::RmsForPeak},
                                {1, M::OmegaIsF}}));
    const std::multiset<P> angle = methods(DrawExercise(Constraint::FixedAngle, 999999));
    EXPECT_EQ(angle.count({0, M::ModulusRe}), 1u);
    EXPECT_EQ(angle.count({1, M::ModulusRe}), 1u);
    EXPECT_EQ(angle.count({1, M::ConjugateReactance}), 1u);
    EXPECT_EQ(angle.count({2, M::ReactanceSign}), 1u);
    EXPECT_EQ(angle.count({0, M::ReactanceSign}), 0u); // cos θ keeps its sign
}

// A test's wider tolerance keeps fewer exercises: the rule at 5 % asks for
// 25 % between every wrong answer and the right one.
TEST(WrongAnswers, TheRuleAtAClassTestsTolerance) {
    int clear1 = 0, clear5 = 0;
    for (std::uint32_t n = 1; n <= 2000; ++n) {
        const Exercise x = DrawExercise(Constraint::Resistive, n);
        EXPECT_TRUE(WrongAnswersClear(x, 0.01));
        clear1 += WrongAnswersClear(x, 0.01);
        clear5 += WrongAnswersClear(x, 0.05);
        if (!WrongAnswersClear(x, 0.05))
            continue;
        for (const WrongAnswer& w : x.wrongAnswers)
            EXPECT_GE(std::fabs(w.value - x.answers[w.answer].value),
                      0.25 * std::fabs(x.answers[w.answer].value));
    }
    EXPECT_EQ(clear1, 2000);
    EXPECT_GT(clear5, 200);
    EXPECT_LT(clear5, 1900);
}
