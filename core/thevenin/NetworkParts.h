#pragma once

#include <cmath>

#include "core/ComplexArithmetic.h"
#include "core/thevenin/Thevenin.h"

// What the networks' files share: the complex operations in the written
// order of ComplexMultiply and ComplexDivide, and the figures of the steps.
// Only the module's own files include it.
namespace potmax::thevenin::parts {

inline ComplexValue Plus(const ComplexValue& a, const ComplexValue& b) {
    return {a.real + b.real, a.imag + b.imag};
}

inline ComplexValue Times(const ComplexValue& a, const ComplexValue& b) {
    ComplexValue r;
    ComplexMultiply(a.real, a.imag, b.real, b.imag, r.real, r.imag);
    return r;
}

inline ComplexValue Over(const ComplexValue& a, const ComplexValue& b) {
    ComplexValue r;
    ComplexDivide(a.real, a.imag, b.real, b.imag, r.real, r.imag);
    return r;
}

inline bool IsZero(const ComplexValue& z) { return z.real == 0.0 && z.imag == 0.0; }
inline bool Finite(const ComplexValue& z) { return std::isfinite(z.real) && std::isfinite(z.imag); }

inline Figure Number(double v) { return {Form::Number, {v, 0.0}}; }
inline Figure Impedance(const ComplexValue& z) { return {Form::Impedance, z}; }
inline Figure Voltage(const ComplexValue& v) { return {Form::Voltage, v}; }
inline Figure Factor(const ComplexValue& z) { return {Form::Factor, z}; }
inline Figure Polar(double magnitude, double degrees) {
    return {Form::Polar, {magnitude, degrees}};
}

// |z| and its angle in degrees, (-180, 180].
double MagnitudeOf(const ComplexValue& z);
double DegreesOf(const ComplexValue& z);

// m at the angle degrees; the quarter turns exact, so that 50 V at 90 degrees
// is 0 + j50, not 3e-15 + j50.
ComplexValue FromPolar(double m, double degrees);

// The steps of the networks after their impedances, into e (its Z filled
// and checked): the divider, the parallel, Millman's sum.
void DividerSteps(const NetworkInput& in, Equivalent& e);
void TwoSourceSteps(const NetworkInput& in, Equivalent& e);

} // namespace potmax::thevenin::parts
