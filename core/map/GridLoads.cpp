/*
 * Expands a grid run into its loads for drawing and tells whether that run belongs to a given
 * circuit.
 */
#include "core/map/GridLoads.h"

namespace potmax::map {

GridLoadSet GridLoads(const GridRun& run) {
    GridLoadSet set;
    const GridSteps g = StepsOf(run.k, run.Re, run.Xe, run.N);
    // Set before the size check, so a grid too fine to draw still reports its optimum.
    set.optimum = {g.RL(run.iMax), g.XL(run.jMax)};
    if (run.N < 1 || run.N > kMostGridDots)
        return set;
    set.loads.reserve(static_cast<std::size_t>((run.N + 1) * (run.N + 1)));
    for (Integer i = 0; i <= run.N; ++i)
        for (Integer j = 0; j <= run.N; ++j)
            set.loads.push_back({g.RL(i), g.XL(j)});
    return set;
}

bool RunOfCircuit(const GridRun& run, double E, double Re, double Xe, double k) {
    return run.E == E && run.Re == Re && run.Xe == Xe && run.k == k;
}

} // namespace potmax::map
