#pragma once

#include <optional>

#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/Waveforms.h"

namespace potmax::phasors {

// Everything the phasor window shows for one circuit: the typed load's
// phasors and curves and, when asked and when it exists, the conjugate load's.
struct PhasorView {
    PhasorStatus status = PhasorStatus::Ok;
    CircuitPhasors load;
    Waveforms loadCurves;
    bool optimumExists = false; // Re > 0
    std::optional<CircuitPhasors> optimum;
    std::optional<Waveforms> optimumCurves;
};

PhasorView ComputePhasorView(const Circuit& c, bool withOptimum, int samplesPerPeriod, int periods);

} // namespace potmax::phasors
