/*
 * Lists a grid run's loads for drawing, taking each from the run's own index-to-load mapping.
 */
#include "core/map/GridLoads.h"

namespace potmax::map {

GridLoadSet GridLoads(const GridRun& run) {
    GridLoadSet set;
    const GridSteps g = StepsOf(run.generator, run.grid);
    const Integer N = run.grid.N;
    set.optimum = {g.RL(run.iMax), g.XL(run.jMax)};
    // The optimum is already set here, so it is returned even when loads stays empty.
    if (N < 1 || N > kMostGridDots)
        return set;
    set.loads.reserve(static_cast<std::size_t>((N + 1) * (N + 1)));
    for (Integer i = 0; i <= N; ++i)
        for (Integer j = 0; j <= N; ++j)
            set.loads.push_back({g.RL(i), g.XL(j)});
    return set;
}

} // namespace potmax::map
