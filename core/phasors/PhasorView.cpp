#include "core/phasors/PhasorView.h"

#include "core/optimum/Optimum.h"

namespace potmax::phasors {

PhasorView ComputePhasorView(const Circuit& c, bool withOptimum, int samplesPerPeriod,
                             int periods) {
    PhasorView view;
    // The comparison is offered wherever the generator has a free optimum;
    // one past the double range is simply not drawn.
    view.optimumExists = c.generator.Re > 0.0;
    const PhasorResult load = ComputePhasors(c.generator, c.load);
    view.status = load.status;
    if (load.status != PhasorStatus::Ok)
        return view;
    view.load = load.phasors;
    view.loadCurves = SampleWaveforms(view.load, samplesPerPeriod, periods);
    const optimum::Optimum conjugate =
        optimum::OptimumOf(optimum::Constraint::None, c.generator, c.load);
    if (withOptimum && conjugate.Exists()) {
        const PhasorResult best = ComputePhasors(c.generator, conjugate.load);
        if (best.status == PhasorStatus::Ok) {
            view.optimum = best.phasors;
            view.optimumCurves = SampleWaveforms(best.phasors, samplesPerPeriod, periods);
        }
    }
    return view;
}

} // namespace potmax::phasors
