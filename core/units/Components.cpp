/*
 * Converts between a reactance and the inductor or capacitor that has it at a given frequency, and
 * scales values to unit prefixes. ComponentOf and ReactanceOf undo each other when given the same
 * f, which must be above zero. ScaleOf finds an exponent by trying InUnitsOf, and PrefixOf turns
 * that exponent into its letter.
 */
#include "core/units/Components.h"

#include <cmath>
#include <numbers>

namespace potmax::units {

bool FrequencyValid(double f) {
    return std::isfinite(f) && f >= kLowestFrequency && f <= kHighestFrequency;
}

double AngularFrequency(double f) { return 2.0 * std::numbers::pi * f; }

Component ComponentOf(double reactance, double f) {
    const double omega = AngularFrequency(f);
    if (reactance > 0.0)
        return {ComponentKind::Inductor, reactance / omega};
    if (reactance < 0.0)
        return {ComponentKind::Capacitor, -1.0 / (omega * reactance)};
    return {};
}

double ReactanceOf(const Component& component, double f) {
    const double omega = AngularFrequency(f);
    switch (component.kind) {
        case ComponentKind::Inductor:
            return omega * component.value;
        case ComponentKind::Capacitor:
            return -1.0 / (omega * component.value);
        case ComponentKind::None:
            break;
    }
    return 0.0;
}

double PowerOfTen(int n) {
    double p = 1.0;
    for (int k = 0; k < n; ++k)
        p *= 10.0;
    return p;
}

double InUnitsOf(double value, int exponent) {
    return exponent >= 0 ? value / PowerOfTen(exponent) : value * PowerOfTen(-exponent);
}

Scaled ScaleOf(double value) {
    const double size = std::fabs(value);
    // Zero and infinity would otherwise run a loop to its last prefix.
    if (!std::isfinite(size) || size == 0.0)
        return {value, 0};
    // 0.033 fails the first test once and becomes 33 with exponent -3. The bounds end both loops,
    // so 1e-15 stays 0.001 with exponent -12 and 5e13 stays 50000 with exponent 9.
    int exponent = 0;
    while (exponent > -12 && std::fabs(InUnitsOf(value, exponent)) < 1.0)
        exponent -= 3;
    while (exponent < 9 && std::fabs(InUnitsOf(value, exponent)) >= 1000.0)
        exponent += 3;
    return {InUnitsOf(value, exponent), exponent};
}

std::string_view PrefixOf(int exponent) {
    switch (exponent) {
        case -12:
            return "p";
        case -9:
            return "n";
        case -6:
            return "\u00b5";
        case -3:
            return "m";
        case 3:
            return "k";
        case 6:
            return "M";
        case 9:
            return "G";
        default:
            return "";
    }
}

} // namespace potmax::units
