#include "MaximumSearch.h"

#include <cmath>

namespace potmax {

void FindMaximumPower(CircuitState& s) {
    const std::size_t side = s.PowerGrid.Side();
    double best = s.PowerGrid.At(0, 0);
    std::size_t bestI = 0;
    std::size_t bestJ = 0;
    for (std::size_t i = 0; i < side; ++i) {
        const double* row = s.PowerGrid.Row(i);
        for (std::size_t j = 0; j < side; ++j) {
            if (row[j] >= best) {
                best = row[j];
                bestI = i;
                bestJ = j;
            }
        }
    }
    s.Pmax = best;
    s.iMax = static_cast<Integer>(bestI);
    s.jMax = static_cast<Integer>(bestJ);
    s.i = static_cast<Integer>(side);
    s.j = static_cast<Integer>(side);
}

ComputeStatus ComputeOptimumLoad(CircuitState& s) {
    const double n = s.N;
    const double rl = ((s.k * s.Re) * s.iMax) / n;
    const double xl = ((s.jMax - n / 2) * (s.k * s.Xe)) / (n / 2);
    if (!std::isfinite(rl) || !std::isfinite(xl))
        return ComputeStatus::NotFinite;
    s.RLott = rl;
    s.XLott = xl;
    return ComputeStatus::Ok;
}

} // namespace potmax
