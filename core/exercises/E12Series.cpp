/*
 * Finds the preferred value nearest to a number by scaling it into 10 to 100 and comparing it with
 * its two neighbours in the series. The result stays a whole mantissa and a power of ten until
 * Value turns it into a double.
 */
#include "core/exercises/E12Series.h"

#include "core/units/Components.h"

namespace potmax::exercises {

namespace {

// value / 10^exponent, with the power of ten exact.
double Scaled(double value, int exponent) {
    return exponent >= 0 ? value / units::PowerOfTen(exponent)
                         : value * units::PowerOfTen(-exponent);
}

} // namespace

double E12Number::Value() const {
    const double m = mantissa;
    return exponent >= 0 ? m * units::PowerOfTen(exponent) : m / units::PowerOfTen(-exponent);
}

E12Number NearestE12(double value) {
    // The exponent that brings value into 10 .. below 100.
    int exponent = 0;
    // The limits of 20 end both loops for extreme values, which then stay outside 10 to 100.
    while (exponent < 20 && Scaled(value, exponent) >= 100.0)
        ++exponent;
    while (exponent > -20 && Scaled(value, exponent) < 10.0)
        --exponent;
    const double m = Scaled(value, exponent);
    for (std::size_t n = 0; n < kE12.size(); ++n) {
        const double a = kE12[n];
        const double b = n + 1 < kE12.size() ? kE12[n + 1] : 100.0;
        if (m < b || n + 1 == kE12.size()) {
            // Squares both sides to avoid the root: 90 gives 8100 < 8200 and stays 82, 95 gives
            // 9025 and becomes 10 in the next decade.
            if (m * m < a * b)
                return {kE12[n], exponent};
            return n + 1 < kE12.size() ? E12Number{kE12[n + 1], exponent}
                                       : E12Number{10, exponent + 1};
        }
    }
    return {10, exponent + 1};
}

} // namespace potmax::exercises
