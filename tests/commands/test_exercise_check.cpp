#include <gtest/gtest.h>

#include "commands/ExerciseCheck.h"
#include "commands/ExerciseEntries.h"
#include "input/NumberReading.h"

using namespace potmax;
using exercises::DrawExercise;
using optimum::Constraint;

// Free exercise n. 1: E = 390 V, Ze = 82 − j47 Ω, so RLott = 82 Ω,
// XLott = 47 Ω and Pmax = 390² / (4·82) = 463.719… W.
TEST(ExerciseCheck, TableOfAnswers) {
    const exercises::Exercise x = DrawExercise(Constraint::None, 1);
    ASSERT_EQ(x.generator.Re, 82);
    ASSERT_EQ(x.generator.Xe, -47);
    using M = AnswerMark;
    struct Row {
        std::vector<std::string> typed;
        std::vector<M> marks;
        bool allRead, allRight;
    };
    const Row rows[] = {
        {{"82", "47", "463,72"}, {M::Right, M::Right, M::Right}, true, true},
        {{"82.0", "47.0", "463.72"}, {M::Right, M::Right, M::Right}, true, true},
        {{"81,5", "46,6", "460"}, {M::Right, M::Right, M::Right}, true, true},
        {{"82", "-47", "463,72"}, {M::Right, M::Wrong, M::Right}, true, false},
        {{"82", "47", "450"}, {M::Right, M::Right, M::Wrong}, true, false},
        {{"82", "", "463,72"}, {M::Right, M::Empty, M::Right}, false, false},
        {{"82", "47", "tanti"}, {M::Right, M::Right, M::NotANumber}, false, false},
        {{"1e999", "47", "463.72"}, {M::OutOfRange, M::Right, M::Right}, false, false},
        {{"82"}, {M::Right, M::Empty, M::Empty}, false, false},
    };
    for (const Row& row : rows) {
        const ExerciseCheck check = CheckAnswers(x, row.typed);
        EXPECT_EQ(check.marks, row.marks) << row.typed.front();
        EXPECT_EQ(check.allRead, row.allRead) << row.typed.front();
        EXPECT_EQ(check.allRight, row.allRight) << row.typed.front();
    }
}

// A wrong number a known method gives is named; one within the tolerance of
// the right value is right, whatever method it came from; a wider tolerance
// accepts more.
TEST(ExerciseCheck, TheMistakeIsNamedWithinTheTolerance) {
    const exercises::Exercise x = DrawExercise(Constraint::FixedReactance, 4242);
    ASSERT_EQ(x.generator.Re, 330);
    const ExerciseCheck wrong = CheckAnswers(x, {"330", "5,09"}); // RL = Re, E²/(4 Re)
    EXPECT_EQ(wrong.marks, (std::vector<AnswerMark>{AnswerMark::Wrong, AnswerMark::Wrong}));
    ASSERT_TRUE(wrong.mistakes[0] && wrong.mistakes[1]);
    EXPECT_EQ(wrong.mistakes[0]->method, exercises::WrongMethod::ConjugateResistance);
    EXPECT_EQ(wrong.mistakes[1]->method, exercises::WrongMethod::FreePower);
    ASSERT_EQ(wrong.scored.size(), 2u);
    EXPECT_EQ(wrong.scored[0].given, 330);
    EXPECT_EQ(wrong.scored[0].mistake, exercises::WrongMethod::ConjugateResistance);
    EXPECT_FALSE(wrong.scored[0].right);

    const ExerciseCheck unknown = CheckAnswers(x, {"500", "4,556"});
    EXPECT_FALSE(unknown.mistakes[0]);
    EXPECT_FALSE(unknown.mistakes[1]); // right: no mistake
    EXPECT_EQ(unknown.marks[1], AnswerMark::Right);

    // 408 · 0,97 = 396 is wrong at 1 %, right at 5 %.
    EXPECT_EQ(CheckAnswers(x, {"396", "4,556"}).marks[0], AnswerMark::Wrong);
    EXPECT_EQ(CheckAnswers(x, {"396", "4,556"}, 0.05).marks[0], AnswerMark::Right);
    // An answer that is not a number keeps nothing for the series.
    EXPECT_TRUE(CheckAnswers(x, {"330", ""}).scored.empty());
}

// The entries read back, with the main window's own reading, to the very
// numbers of the exercise.
TEST(ExerciseCheck, EntryTextsReadBackToTheExercise) {
    for (const Constraint kind : {Constraint::None, Constraint::FixedReactance,
                                  Constraint::Resistive, Constraint::FixedAngle}) {
        const exercises::Exercise x = DrawExercise(kind, 4242);
        const EntryTexts t = ExerciseEntryTexts(x);
        EXPECT_EQ(ReadNumber(t.E), x.generator.E);
        EXPECT_EQ(ReadNumber(t.Re), x.generator.Re);
        EXPECT_EQ(ReadNumber(t.Xe), x.generator.Xe);
        EXPECT_EQ(ReadNumber(t.RL), x.optimum.load.RL);
        EXPECT_EQ(ReadNumber(t.XL), x.optimum.load.XL);
        EXPECT_EQ(t.N, "300");
        EXPECT_EQ(t.k, "10");
    }
    const EntryTexts free = ExerciseEntryTexts(DrawExercise(Constraint::None, 1));
    EXPECT_EQ(free.E, "390");
    EXPECT_EQ(free.Xe, "-47");
    EXPECT_EQ(free.XL, "47");
    EXPECT_EQ(ExerciseEntryTexts(DrawExercise(Constraint::Resistive, 1)).XL, "0");
}
