#pragma once

#include "core/Integer.h"

// The circuit as plain values, passed to every computation and kept by every
// window: the generator, the load and the grid of loads tried. Two circuits
// are the same circuit when every part compares equal.
//
//   Circuit c{{100, 50, 20}, {50, -20}, {300, 10}};
//   LoadPowerOf(c.generator, c.load).S.real   // 50 W
//   c.generator == Generator{100, 50, 20}     // true
namespace potmax {

// E volts rms (the reference phasor E + j0) behind Re + jXe ohm.
struct Generator {
    double E = 0.0;
    double Re = 0.0;
    double Xe = 0.0;
    friend bool operator==(const Generator&, const Generator&) = default;
};

// RL + jXL ohm.
struct Load {
    double RL = 0.0;
    double XL = 0.0;
    friend bool operator==(const Load&, const Load&) = default;
};

// (N + 1) x (N + 1) loads: RL from 0 to k Re, XL from -k Xe to k Xe.
struct GridSpec {
    Integer N = 0;
    double k = 0.0;
    friend bool operator==(const GridSpec&, const GridSpec&) = default;
};

struct Circuit {
    Generator generator;
    Load load;
    GridSpec grid;
    friend bool operator==(const Circuit&, const Circuit&) = default;
};

} // namespace potmax
