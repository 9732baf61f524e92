#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/ScoreSeries.h"

using namespace potmax::exercises;

TEST(AnswerRight, OnePercentOrAHundredthOfAZero) {
    struct Row {
        double expected, given;
        bool right;
    };
    const Row rows[] = {
        {50, 50, true},         {50, 50.5, true},     {50, 49.5, true},    {50, 50.51, false},
        {50, 49.49, false},     {-20, -20.2, true},   {-20, 20, false},    {-20, -19.79, false},
        {58.3095, 58.3, true},  {0, 0.01, true},      {0, -0.01, true},    {0, 0.0101, false},
        {1e-3, 0.001009, true}, {1e-3, 0.002, false}, {53.1915, 53, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AnswerRight(row.expected, row.given), row.right)
            << row.expected << " " << row.given;
}

TEST(ScoreSeries, FirstCheckCountsSolutionScoresNoneFiveMakeASeries) {
    ScoreSeries s;
    s.StartExercise(1);
    s.Checked(false); // wrong at first
    s.Checked(true);  // right at the second try: no point
    EXPECT_EQ(s.Done(), 1);
    EXPECT_EQ(s.Points(), 0);

    s.StartExercise(2);
    EXPECT_FALSE(s.CurrentCounted());
    s.Checked(true);
    EXPECT_TRUE(s.CurrentCounted());
    s.SolutionShown(); // after a check, nothing changes
    EXPECT_EQ(s.Done(), 2);
    EXPECT_EQ(s.Points(), 1);

    s.StartExercise(3);
    s.SolutionShown();
    s.Checked(true); // the solution was seen first
    EXPECT_EQ(s.Done(), 3);
    EXPECT_EQ(s.Points(), 1);

    // The same exercise again, its solution seen: still no point.
    s.StartExercise(3);
    EXPECT_TRUE(s.CurrentCounted());
    s.Checked(true);
    EXPECT_EQ(s.Done(), 3);
    EXPECT_EQ(s.Points(), 1);

    s.StartExercise(4); // left without an answer: not counted
    s.StartExercise(5);
    s.Checked(true);
    s.StartExercise(6);
    s.Checked(true);
    EXPECT_TRUE(s.Complete());
    EXPECT_EQ(s.Done(), 5);
    EXPECT_EQ(s.Points(), 3);
    s.StartExercise(7); // the next series starts here
    EXPECT_FALSE(s.Complete());
    EXPECT_EQ(s.Done(), 0);
    EXPECT_EQ(s.Points(), 0);
    s.StartExercise(3); // an exercise of the last series counts again in this one
    s.Checked(true);
    EXPECT_EQ(s.Done(), 1);
    EXPECT_EQ(s.Points(), 1);
}

TEST(ScoreSeries, AFinishedSeriesStaysAsItIsUntilTheNextExercise) {
    ScoreSeries s;
    for (std::uint64_t key = 1; key <= 5; ++key) {
        s.StartExercise(key);
        s.Checked(true);
    }
    EXPECT_TRUE(s.Complete());
    s.Checked(true);
    s.SolutionShown();
    EXPECT_EQ(s.Done(), 5);
    EXPECT_EQ(s.Points(), 5);
}

// Every choice and number is an exercise of its own: the same number of
// another kind, or of mixed, comes back as a new exercise of the series.
TEST(SeriesKey, OneKeyForEveryChoiceAndNumber) {
    std::vector<KindChoice> choices{std::nullopt};
    for (const potmax::optimum::ConstraintCase* c : potmax::optimum::Cases())
        choices.push_back(c->constraint);
    // Numbers that a narrower kind field or a sum would give twice.
    const std::uint32_t numbers[] = {1, 2, 257, 65537, kLastExerciseNumber};
    std::set<std::uint64_t> keys;
    for (const KindChoice& choice : choices)
        for (const std::uint32_t number : numbers)
            keys.insert(SeriesKey(choice, number));
    EXPECT_EQ(keys.size(), choices.size() * std::size(numbers));
}

// The same number in components is another exercise, at each frequency; in
// ohm the frequency is not read.
TEST(SeriesKey, TheFormIsPartOfTheExercise) {
    const KindChoice kind = potmax::optimum::Constraint::Resistive;
    const std::uint64_t ohm = SeriesKey(kind, 77);
    EXPECT_EQ(SeriesKey(kind, 77, {}), ohm);
    EXPECT_EQ(SeriesKey(kind, 77, {false, 60}), ohm);
    const std::set<std::uint64_t> keys{
        ohm, SeriesKey(kind, 77, {true, 50}), SeriesKey(kind, 77, {true, 60}),
        SeriesKey(kind, 78, {true, 50}), SeriesKey(std::nullopt, 77, {true, 50})};
    EXPECT_EQ(keys.size(), 5u);
}
