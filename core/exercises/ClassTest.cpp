/*
 * Builds a class test from a single seed: a pool of distinct exercises is filled first, then dealt
 * to the sheets in consecutive blocks, each sheet under its own code. The code stream is split off
 * before the first exercise is drawn, so retries among exercises never change the codes. The
 * ranges of the answer key are computed apart from the draw, from a right value, a tolerance and a
 * number of digits.
 */
#include "core/exercises/ClassTest.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/exercises/ExerciseRandom.h"
#include "core/exercises/WrongAnswers.h"
#include "core/units/SignificantDigits.h"

namespace potmax::exercises {

namespace {

constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXZ";
constexpr std::string_view kDigits = "23456789";

// A class test's own stream, apart from every exercise number's.
constexpr std::uint64_t kTestStream = 0xc1a55e57ULL;

} // namespace

bool ClassTestRequestValid(const ClassTestRequest& r) {
    // Written as comparisons that must hold, so a NaN tolerance is refused too. The frequency
    // counts only where components are named.
    return r.sheets >= 1 && r.sheets <= kMostClassSheets && r.perSheet >= 1 &&
           r.perSheet <= kMostExercisesPerSheet && r.tolerance >= kLeastTestTolerance &&
           r.tolerance <= kMostTestTolerance &&
           (!r.form.components || units::FrequencyValid(r.form.frequency));
}

std::string DrawSheetCode(std::uint64_t& state) {
    // The state seeds a local generator, and that generator's next output replaces it, so a
    // repeated call goes on to another code.
    ExerciseRandom random(state);
    std::string code;
    for (const std::string_view from : {kConsonants, kConsonants, kDigits, kConsonants, kDigits})
        code += from[random.Below(from.size())];
    state = random.Next();
    return code;
}

std::vector<ClassSheet> ClassTestSheets(const ClassTestRequest& r) {
    std::vector<ClassSheet> sheets;
    if (!ClassTestRequestValid(r))
        return sheets;
    ExerciseRandom random(r.seed ^ (kTestStream << 16));
    std::uint64_t codeState = random.Next();
    std::vector<Exercise> all;
    const int wanted = r.sheets * r.perSheet;
    // Bounds the search when few distinct questions exist: 25 sheets of 2 want 50 exercises and
    // get at most 10000 draws.
    const int attempts = 200 * wanted;
    for (int n = 0; n < attempts && static_cast<int>(all.size()) < wanted; ++n) {
        const auto number = static_cast<std::uint32_t>(1 + random.Below(kLastExerciseNumber));
        Exercise next = DrawExercise(r.kind, number, r.form);
        // DrawExercise tests its circuits at 1 % only, so a test with a wider tolerance has to
        // test them again.
        if (!WrongAnswersClear(next, r.tolerance))
            continue;
        // Compares questions, not numbers, since two numbers may draw the same circuit.
        const bool seen = std::any_of(all.begin(), all.end(),
                                      [&](const Exercise& e) { return SameQuestion(e, next); });
        if (!seen)
            all.push_back(std::move(next));
    }
    for (int s = 0; s < r.sheets; ++s) {
        ClassSheet sheet;
        do {
            sheet.code = DrawSheetCode(codeState);
        } while (std::any_of(sheets.begin(), sheets.end(),
                             [&](const ClassSheet& o) { return o.code == sheet.code; }));
        for (int e = 0; e < r.perSheet; ++e) {
            // With 2 a sheet, sheet 3 takes exercises 6 and 7. If the pool ran short, the last
            // sheets get fewer or none but still exist.
            const std::size_t at = static_cast<std::size_t>(s * r.perSheet + e);
            if (at < all.size())
                sheet.exercises.push_back(all[at]);
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

KeyAnswer KeyAnswerOf(double right, double tolerance, int digits) {
    const double size = right < 0 ? -right : right;
    const double half = right == 0 ? tolerance : tolerance * size;
    // For 12.34 at 1 % and 3 digits the bounds 12.2166 and 12.4634 become 12.3 and 12.4, both
    // inside the range.
    double low = units::RoundToDigits(right - half, digits, units::Rounding::Up);
    double high = units::RoundToDigits(right + half, digits, units::Rounding::Down);
    // A bound that is itself a decimal of the digits may fall a bit outside
    // once a double: the next decimal in.
    if (!AnswerRight(right, low, tolerance))
        low = units::RoundToDigits(std::nextafter(low, INFINITY), digits, units::Rounding::Up);
    if (!AnswerRight(right, high, tolerance))
        high = units::RoundToDigits(std::nextafter(high, -INFINITY), digits, units::Rounding::Down);
    return {units::RoundToDigits(right, digits), low, high};
}

} // namespace potmax::exercises
