#include "PowerGrid.h"

#include <cmath>
#include <new>

#include "LoadPower.h"

namespace potmax {

namespace {

struct RowFlags {
    bool zero = false;
    bool notFinite = false;
};

// One row of the grid with every value in registers. The operations are the
// ones of the load-power sequence, in its order, so each cell gets its bits.
RowFlags FillRow(double* row, std::size_t side, double rl, double E, double Re, double Xe,
                 double xStep, double half) {
    RowFlags flags;
    for (std::size_t j = 0; j < side; ++j) {
        const double xl = xStep * (static_cast<double>(j) - half);
        const double bR = rl + Re;
        const double bI = xl + Xe;
        const double den = (bR * bR) + (bI * bI);
        const double ilR = ((E * bR) + (0.0 * bI)) / den;
        const double ilI = ((0.0 * bR) - (E * bI)) / den;
        const double vlR = (rl * ilR) - (xl * ilI);
        const double vlI = (rl * ilI) + (xl * ilR);
        const double cjI = -ilI;
        const double sR = (vlR * ilR) - (vlI * cjI);
        const double sI = (vlR * cjI) + (vlI * ilR);
        row[j] = sR;
        flags.zero |= (den == 0.0);
        flags.notFinite |= !(std::isfinite(den) && std::isfinite(ilR) && std::isfinite(ilI) &&
                             std::isfinite(vlR) && std::isfinite(vlI) && std::isfinite(sR) &&
                             std::isfinite(sI));
    }
    return flags;
}

} // namespace

ComputeStatus ComputePowerGrid(CircuitState& s) {
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    const std::size_t side = static_cast<std::size_t>(s.N) + 1;
    try {
        s.PowerGrid.Recreate(side);
    } catch (const std::bad_alloc&) {
        return ComputeStatus::OutOfMemory;
    }

    const double n = s.N;
    const double half = n / 2;
    const double rStep = (s.k * s.Re) / n;
    const double xStep = (s.k * s.Xe) / half;
    RowFlags all;
    for (std::size_t i = 0; i < side; ++i) {
        const double rl = rStep * static_cast<double>(i);
        const RowFlags f = FillRow(s.PowerGrid.Row(i), side, rl, s.E, s.Re, s.Xe, xStep, half);
        all.zero |= f.zero;
        all.notFinite |= f.notFinite;
    }

    // Leave IL, VL and the scratch slots as the last cell's sequence does.
    double last = 0.0;
    (void)RunLoadPowerSequence(s, rStep * n, xStep * (n - half), last);
    s.i = s.N;
    s.j = s.N;

    if (all.zero)
        return ComputeStatus::ZeroImpedance;
    if (all.notFinite)
        return ComputeStatus::NotFinite;
    return ComputeStatus::Ok;
}

} // namespace potmax
