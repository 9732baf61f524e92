#pragma once

namespace potmax::exercises {

// The tolerance of "Verifica" and of every draw: 1 %.
inline constexpr double kCheckTolerance = 0.01;

// How far, in tolerances, every known wrong answer of a drawn exercise lies
// from the right one: a wrong method never passes, even rounded.
inline constexpr double kWrongAnswerMargin = 5.0;

// Right within tolerance of the expected value (relative), or within
// tolerance of an expected zero (0.01 at 1 %).
constexpr bool AnswerRight(double expected, double given, double tolerance = kCheckTolerance) {
    const double miss = given > expected ? given - expected : expected - given;
    if (expected == 0)
        return miss <= tolerance;
    const double size = expected < 0 ? -expected : expected;
    return miss <= tolerance * size;
}

// Whether a wrong value lies at least kWrongAnswerMargin tolerances from the
// right one.
constexpr bool FarFromRight(double right, double wrong, double tolerance) {
    const double miss = wrong > right ? wrong - right : right - wrong;
    const double size = right < 0 ? -right : right;
    return miss >= kWrongAnswerMargin * tolerance * (right == 0 ? 1.0 : size);
}

} // namespace potmax::exercises
