// Class tests: codes that are no exercise numbers, sheets of different
// exercises that keep the rule at the test's tolerance, and the key's
// rounded answers with the range that tolerance accepts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/exercises/ClassTest.h"
#include "core/exercises/Quantities.h"
#include "core/exercises/WrongAnswers.h"
#include "input/AnswerReading.h"

using namespace potmax;
using namespace potmax::exercises;

// Asks for the largest test allowed, at the least, a middle and the greatest tolerance, because
// more sheets leave more room for a repeated code or exercise and a wider tolerance makes the rule
// of the wrong answers harder to keep.
TEST(ClassTest, SheetsWithCodesAndDifferentExercises) {
    // The empty choice is the mixed test, where each exercise may be of another kind.
    for (const KindChoice& kind : {KindChoice(Constraint::FixedReactance), KindChoice()}) {
        for (const double tolerance : {kLeastTestTolerance, 0.01, kMostTestTolerance}) {
            ClassTestRequest r;
            r.kind = kind;
            r.sheets = kMostClassSheets;
            r.perSheet = kMostExercisesPerSheet;
            r.tolerance = tolerance;
            r.seed = 20240915;
            const std::vector<ClassSheet> sheets = ClassTestSheets(r);
            ASSERT_EQ(sheets.size(), static_cast<std::size_t>(kMostClassSheets));
            // Both collections start anew for each request: codes and exercises must differ within
            // one test, not between tests.
            std::set<std::string> codes;
            // The pointers lead into sheets, which is const and lives as long as this vector, so
            // they stay valid.
            std::vector<const Exercise*> all;
            for (const ClassSheet& sheet : sheets) {
                SCOPED_TRACE(sheet.code);
                ASSERT_EQ(sheet.code.size(), 5u);
                // A code is no exercise number "Esercizi" could show.
                EXPECT_FALSE(ReadExerciseNumber(sheet.code, kLastExerciseNumber));
                // With 0 and O, and 1 and I, all left out, a code copied by hand cannot swap one
                // for the other.
                EXPECT_EQ(sheet.code.find_first_of("AEIOU01"), std::string::npos);
                EXPECT_TRUE(codes.insert(sheet.code).second);
                ASSERT_EQ(sheet.exercises.size(), static_cast<std::size_t>(r.perSheet));
                for (const Exercise& x : sheet.exercises) {
                    // The exercise keeps the choice as requested, so a mixed one still holds the
                    // empty choice here.
                    EXPECT_EQ(x.chosen, kind);
                    EXPECT_TRUE(WrongAnswersClear(x, tolerance));
                    // Earlier sheets count too: 40 sheets of 10 make 400 exercises and 79,800
                    // pairs.
                    for (const Exercise* other : all)
                        EXPECT_FALSE(SameQuestion(x, *other));
                    // Added only after the comparison, or x would meet itself and fail.
                    all.push_back(&x);
                }
            }
        }
    }
}

TEST(ClassTest, TheSameSeedGivesTheSameTest) {
    ClassTestRequest r;
    r.kind = Constraint::Resistive;
    r.sheets = 12;
    r.perSheet = 3;
    r.seed = 7;
    const auto a = ClassTestSheets(r);
    const auto b = ClassTestSheets(r);
    // Only the seed changes, so a difference in c comes from it alone.
    r.seed = 8;
    const auto c = ClassTestSheets(r);
    ASSERT_EQ(a.size(), 12u);
    for (std::size_t s = 0; s < a.size(); ++s) {
        EXPECT_EQ(a[s].code, b[s].code);
        for (std::size_t e = 0; e < a[s].exercises.size(); ++e)
            EXPECT_TRUE(SameQuestion(a[s].exercises[e], b[s].exercises[e]));
    }
    EXPECT_NE(a[0].code, c[0].code);
    EXPECT_FALSE(SameQuestion(a[0].exercises[0], c[0].exercises[0]));
}

TEST(ClassTest, RequestsOutOfRangeGiveNoSheets) {
    struct Row {
        int sheets, perSheet;
        double tolerance;
        ExerciseForm form;
        bool valid;
    };
    // Each refused row breaks a single limit and keeps the rest valid, such as 41 sheets after the
    // accepted 40, or components at a frequency of 0.
    const Row rows[] = {
        {1, 1, 0.01, {}, true},         {40, 10, 0.05, {}, true}, {20, 1, 0.005, {true, 50}, true},
        {0, 1, 0.01, {}, false},        {41, 1, 0.01, {}, false}, {1, 0, 0.01, {}, false},
        {1, 11, 0.01, {}, false},       {1, 1, 0.004, {}, false}, {1, 1, 0.051, {}, false},
        {1, 1, 0.01, {true, 0}, false},
    };
    for (const Row& row : rows) {
        ClassTestRequest r;
        r.sheets = row.sheets;
        r.perSheet = row.perSheet;
        r.tolerance = row.tolerance;
        r.form = row.form;
        EXPECT_EQ(ClassTestRequestValid(r), row.valid) << row.sheets << " " << row.perSheet;
        EXPECT_EQ(ClassTestSheets(r).empty(), !row.valid);
    }
}

// The key's range is rounded inwards: every value it prints passes.
TEST(ClassTest, KeyAnswersAndTheirRange) {
    // The 1 % bounds are 57.7264 and 58.8926; at four digits the low one goes up to 57.73 and the
    // high one down to 58.89.
    const KeyAnswer a = KeyAnswerOf(58.30951894845301, 0.01, 4);
    EXPECT_EQ(a.value, 58.31);
    EXPECT_EQ(a.low, 57.73);
    EXPECT_EQ(a.high, 58.89);
    // For a negative answer low is still the smaller number, so it has the larger modulus: -111.43
    // goes in to -111 and -100.82 to -101.
    const KeyAnswer n = KeyAnswerOf(-106.123, 0.05, 3);
    EXPECT_EQ(n.value, -106);
    EXPECT_EQ(n.low, -111);
    EXPECT_EQ(n.high, -101);
    // Where the bound is a decimal of the digits, as 0.0123 · 0.995, its
    // double may miss by a bit: the key takes the next one in.
    for (double v = 0.0123; v < 1e5; v *= 1.9) {
        for (const double t : {0.005, 0.01, 0.05}) {
            for (const int digits : {3, 4, 5, 6}) {
                SCOPED_TRACE(testing::Message() << v << " " << t << " " << digits);
                const KeyAnswer k = KeyAnswerOf(v, t, digits);
                EXPECT_TRUE(AnswerRight(v, k.low, t));
                EXPECT_TRUE(AnswerRight(v, k.high, t));
                // Equality is allowed because few digits can close the range: 0.0123 at 0.5 % runs
                // from 0.01224 to 0.01236, and at three digits both ends become 0.0123.
                EXPECT_LE(k.low, k.value);
                EXPECT_GE(k.high, k.value);
                // Four digits are enough for a range at 1 %.
                if (digits >= 4 && t >= 0.01) {
                    // A unit of the fourth digit is at most 0.1 % of the value, so rounding cannot
                    // use up the 1 % on either side.
                    EXPECT_LT(k.low, k.value);
                    EXPECT_GT(k.high, k.value);
                }
            }
        }
    }
}

TEST(ClassTest, NamesUnitsAndGivenFigures) {
    const Exercise free = DrawExercise(Constraint::None, 1, {true, 50});
    EXPECT_EQ(AnswerSymbol(free.kind, free.answers[0]), "RLott");
    EXPECT_EQ(AnswerSymbol(free.kind, free.answers[1]), "Lott");
    EXPECT_EQ(AnswerUnit(free.answers[1]), "mH");
    EXPECT_EQ(AnswerSymbol(free.kind, free.answers[2]), "Pmax");
    EXPECT_EQ(AnswerUnit(free.answers[2]), "W");
    const Exercise angle = DrawExercise(Constraint::FixedAngle, 1, {true, 50});
    EXPECT_EQ(AnswerSymbol(angle.kind, angle.answers[1]), "C");
    // Texts are compared byte by byte: this is the micro sign, not the Greek mu, and the ohm below
    // is the Greek capital omega.
    EXPECT_EQ(AnswerUnit(angle.answers[1]), "\u00b5F");
    EXPECT_EQ(AnswerUnit(angle.answers[0]), "\u03a9");
    std::string given;
    for (const GivenFigure& f : GivenFigures(angle))
        given += std::string(f.symbol) + " ";
    // The order counts as well as the names; with components the frequency leads.
    EXPECT_EQ(given, "f E Re Ce R0 C0 ");
    given.clear();
    for (const GivenFigure& f : GivenFigures(DrawExercise(Constraint::FixedReactance, 1)))
        given += std::string(f.symbol) + " ";
    // Without a form the exercise is in ohm, so no f is given and reactances stand in place of
    // components.
    EXPECT_EQ(given, "E Re Xe XL ");
    EXPECT_EQ(KindChoiceName(std::nullopt).text, "misto");
    EXPECT_EQ(KindChoiceName(Constraint::Resistive).text, "carico resistivo");
}
