#include <gtest/gtest.h>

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
    s.StartExercise();
    s.Checked(false); // wrong at first
    s.Checked(true);  // right at the second try: no point
    EXPECT_EQ(s.Done(), 1);
    EXPECT_EQ(s.Points(), 0);

    s.StartExercise();
    s.Checked(true);
    s.SolutionShown(); // after a check, nothing changes
    EXPECT_EQ(s.Done(), 2);
    EXPECT_EQ(s.Points(), 1);

    s.StartExercise();
    s.SolutionShown();
    s.Checked(true); // the solution was seen first
    EXPECT_EQ(s.Done(), 3);
    EXPECT_EQ(s.Points(), 1);

    s.StartExercise(); // left without an answer: not counted
    s.StartExercise();
    s.Checked(true);
    s.StartExercise();
    s.Checked(true);
    EXPECT_TRUE(s.Complete());
    EXPECT_EQ(s.Done(), 5);
    EXPECT_EQ(s.Points(), 3);
    s.Checked(true); // a finished series stays as it is
    EXPECT_EQ(s.Points(), 3);

    s.StartExercise(); // the next series
    EXPECT_FALSE(s.Complete());
    EXPECT_EQ(s.Done(), 0);
    EXPECT_EQ(s.Points(), 0);
}
