#pragma once

namespace potmax {

// A phasor or impedance held as its two parts.
struct ComplexValue {
    double real = 0.0;
    double imag = 0.0;
};

} // namespace potmax
