/*
 * Gathers what is shown for one circuit by chaining the conjugate load, the phasor computation and
 * the waveform sampling. The typed load decides the status; a failure there returns before any
 * curve is sampled, while a failure of the optimum only leaves its fields empty.
 */
#include "core/phasors/PhasorView.h"

namespace potmax::phasors {

PhasorView ComputePhasorView(const PhasorCircuit& c, bool withOptimum, int samplesPerPeriod,
                             int periods) {
    PhasorView view;
    const std::optional<PhasorCircuit> conjugate = ConjugateLoad(c);
    // Set before the status check, so it holds even when the typed load fails.
    view.optimumExists = conjugate.has_value();
    const PhasorResult load = ComputePhasors(c);
    view.status = load.status;
    if (load.status != PhasorStatus::Ok)
        return view;
    view.load = load.phasors;
    view.loadCurves = SampleWaveforms(view.load, samplesPerPeriod, periods);
    if (withOptimum && conjugate) {
        // The conjugate of a load that could be computed can fail only by overflow.
        const PhasorResult best = ComputePhasors(*conjugate);
        if (best.status == PhasorStatus::Ok) {
            view.optimum = best.phasors;
            view.optimumCurves = SampleWaveforms(best.phasors, samplesPerPeriod, periods);
        }
    }
    return view;
}

} // namespace potmax::phasors
