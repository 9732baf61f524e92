#pragma once

#include "core/Circuit.h"
#include "core/Integer.h"

// The grid's index-to-load mapping and its way back, in the written order of
// operations; every reader of the grid (the fill, the optimum load, the data
// export) goes through these so that they agree to the bit.
//
//   GridSteps g = StepsOf({100, 50, 20}, {300, 10});  // rStep 5/3, xStep 4/3, half 150
//   g.RL(30) == 50, g.XL(135) == -20
//   OptimumLoadOf({100, 50, 20}, {300, 10}, 30, 135)  // {50, -20}
namespace potmax {

struct GridSteps {
    double half = 0.0;  // N / 2, a real division
    double rStep = 0.0; // (k * Re) / N
    double xStep = 0.0; // (k * Xe) / (N / 2)

    double RL(double i) const { return rStep * i; }          // ((k * Re) / N) * i
    double XL(double j) const { return xStep * (j - half); } // ((k * Xe) / (N / 2)) * (j - N / 2)
};

inline GridSteps StepsOf(const Generator& g, const GridSpec& grid) {
    const double n = grid.N;
    GridSteps s;
    s.half = n / 2;
    s.rStep = (grid.k * g.Re) / n;
    s.xStep = (grid.k * g.Xe) / s.half;
    return s;
}

// The load of cell (iMax, jMax) as the optimum command gives it, the
// multiplications first and the division last:
// RLott = ((k * Re) * iMax) / N, XLott = ((jMax - N / 2) * (k * Xe)) / (N / 2).
inline Load OptimumLoadOf(const Generator& g, const GridSpec& grid, Integer iMax, Integer jMax) {
    const double n = grid.N;
    return Load{((grid.k * g.Re) * iMax) / n, ((jMax - n / 2) * (grid.k * g.Xe)) / (n / 2)};
}

} // namespace potmax
