#include "tests/oracle/ReferenceFill.h"

#include <new>

#include "core/LoadPower.h"
#include "core/PowerGrid.h"

namespace potmax {

ComputeStatus ComputePowerGridReference(CircuitState& s) {
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    try {
        s.PowerGrid.Recreate(static_cast<std::size_t>(s.N) + 1);
    } catch (const std::bad_alloc&) {
        return ComputeStatus::OutOfMemory;
    }

    const double n = s.N;
    ComputeStatus worst = ComputeStatus::Ok;
    for (s.i = 0; s.i <= s.N; ++s.i) {
        for (s.j = 0; s.j <= s.N; ++s.j) {
            const double rl = ((s.k * s.Re) / n) * s.i;
            const double xl = ((s.k * s.Xe) / (n / 2)) * (s.j - n / 2);
            double& cell = s.PowerGrid.AtDroppingMaximum(static_cast<std::size_t>(s.i),
                                                         static_cast<std::size_t>(s.j));
            cell = 0.0;
            const ComputeStatus st = RunLoadPowerSequence(s, rl, xl, cell);
            if (st == ComputeStatus::ZeroImpedance)
                worst = st;
            else if (st != ComputeStatus::Ok && worst == ComputeStatus::Ok)
                worst = st;
        }
    }
    return worst;
}

} // namespace potmax
