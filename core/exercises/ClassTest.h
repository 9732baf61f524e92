#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/Exercise.h"

// A class test: sheets of different exercises, each sheet carrying a short
// code in place of exercise numbers (a code is no number: "Esercizi" cannot
// show its solution), and the teacher's key with every answer and the range
// the test's tolerance accepts.
//
//   ClassTestRequest r{.kind = Constraint::Resistive, .sheets = 25, .perSheet = 2, .seed = s};
//   for (const ClassSheet& sheet : ClassTestSheets(r)) ...  // "KM7Q3": 2 exercises
namespace potmax::exercises {

inline constexpr int kMostClassSheets = 40;
inline constexpr int kMostExercisesPerSheet = 10;
inline constexpr double kLeastTestTolerance = 0.005;
inline constexpr double kMostTestTolerance = 0.05;

struct ClassTestRequest {
    KindChoice kind;
    ExerciseForm form;
    int sheets = 20;                    // 1 .. kMostClassSheets
    int perSheet = 1;                   // 1 .. kMostExercisesPerSheet
    double tolerance = kCheckTolerance; // kLeastTestTolerance .. kMostTestTolerance
    std::uint64_t seed = 0;             // the same seed gives the same test again
};

bool ClassTestRequestValid(const ClassTestRequest& request);

struct ClassSheet {
    std::string code; // five characters, letters and digits, never a number
    std::vector<Exercise> exercises;
};

// The sheets of a valid request: every exercise a different question, each
// keeping the wrong-answer rule at the test's own tolerance, and every code
// different. Fewer exercises only if the values ran out.
std::vector<ClassSheet> ClassTestSheets(const ClassTestRequest& request);

// A code as it would be drawn: consonant, consonant, digit, consonant, digit,
// without the letters and digits that read alike (no vowels, 0, 1).
std::string DrawSheetCode(std::uint64_t& state);

// An answer as the key prints it: the right value and the accepted range
// rounded to digits, the range inwards, so that every value it shows passes.
struct KeyAnswer {
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
};
KeyAnswer KeyAnswerOf(double right, double tolerance, int digits);

} // namespace potmax::exercises
