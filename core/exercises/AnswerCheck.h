#pragma once

namespace potmax::exercises {

// Right within 1 % of the expected value, or within 0.01 of an expected zero.
constexpr bool AnswerRight(double expected, double given) {
    const double miss = given > expected ? given - expected : expected - given;
    if (expected == 0)
        return miss <= 0.01;
    const double size = expected < 0 ? -expected : expected;
    return miss <= 0.01 * size;
}

} // namespace potmax::exercises
