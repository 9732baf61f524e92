/*
 * Checks how typed answers and exercise numbers are read. ReadAnswer returns a status with a
 * value, which is 0 unless the status is Number, and takes the text as a whole: trailing letters
 * or a second separator spoil it. ReadExerciseNumber takes a text and an upper limit and gives
 * nothing for whatever is not a whole number from 1 to that limit.
 */
#include <gtest/gtest.h>

#include "input/AnswerReading.h"

using namespace potmax;
using Status = AnswerReading::Status;

TEST(AnswerReading, CommaAndPointBothDecimalSeparators) {
    struct Row {
        const char* text;
        Status status;
        double value;
    };
    // Some literals are split because a hex escape takes in all hex digits that follow: "\x9233"
    // would be one escape. Blanks are allowed only around the number, and "1.000,5" is refused, so
    // there is no grouping of thousands.
    const Row rows[] = {
        {"58,3", Status::Number, 58.3},
        {"58.3", Status::Number, 58.3},
        {"  50  ", Status::Number, 50},
        {"\t-20,25", Status::Number, -20.25},
        {"\xe2\x88\x92"
         "33",
         Status::Number, -33}, // the windows' own minus
        {"+7", Status::Number, 7},
        {",5", Status::Number, 0.5},
        {"5,", Status::Number, 5},
        {"1,5e2", Status::Number, 150},
        {"1.5E-2", Status::Number, 0.015},
        {"2e+3", Status::Number, 2000},
        {"\xc2\xa0"
         "12",
         Status::Number, 12},
        {"0", Status::Number, 0},
        {"", Status::Empty, 0},
        {"   ", Status::Empty, 0},
        {"abc", Status::NotANumber, 0},
        {"50 W", Status::NotANumber, 0},
        {"50Ω", Status::NotANumber, 0},
        {"1.000,5", Status::NotANumber, 0},
        {"1,2,3", Status::NotANumber, 0},
        {"5 0", Status::NotANumber, 0},
        {"-", Status::NotANumber, 0},
        {",", Status::NotANumber, 0},
        {"1e", Status::NotANumber, 0},
        {"1e-", Status::NotANumber, 0},
        {"--5", Status::NotANumber, 0},
        {"e5", Status::NotANumber, 0},
        {"0x10", Status::NotANumber, 0},
        {"inf", Status::NotANumber, 0},
        {"nan", Status::NotANumber, 0},
        {"1e999", Status::OutOfRange, 0},
        {"-1e400", Status::OutOfRange, 0},
    };
    for (const Row& row : rows) {
        const AnswerReading r = ReadAnswer(row.text);
        EXPECT_EQ(r.status, row.status) << row.text;
        EXPECT_EQ(r.value, row.value) << row.text;
    }
}

// The limit itself is accepted and leading zeros do not count. The twenty nines exceed 64 bits and
// must be refused, not wrapped into range.
TEST(AnswerReading, ExerciseNumbersAreWholeNumbersInRange) {
    EXPECT_EQ(ReadExerciseNumber("1", 999999), 1u);
    EXPECT_EQ(ReadExerciseNumber(" 4242 ", 999999), 4242u);
    EXPECT_EQ(ReadExerciseNumber("0999999", 999999), 999999u);
    EXPECT_EQ(ReadExerciseNumber("1000000", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("0", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("12a", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("-5", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("1.5", 999999), std::nullopt);
    EXPECT_EQ(ReadExerciseNumber("99999999999999999999", 999999), std::nullopt);
}
