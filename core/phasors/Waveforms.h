#pragma once

#include <vector>

#include "core/ComplexValue.h"
#include "core/phasors/CircuitPhasors.h"

namespace potmax::phasors {

// The instantaneous value of the rms phasor X at the angle wt:
// sqrt(2) |X| sin(wt + arg X), so that E at angle 0 gives a sine.
double Instantaneous(const ComplexValue& X, double wtDegrees);

// The curves over whole periods against wt in degrees, samplesPerPeriod
// samples a period, both ends included: e(t), vL(t), i(t), the load's
// p(t) = vL(t) i(t) and the generator's e(t) i(t).
struct Waveforms {
    std::vector<double> wtDegrees;
    std::vector<double> e;
    std::vector<double> vL;
    std::vector<double> i;
    std::vector<double> p;
    std::vector<double> eI;
};

Waveforms SampleWaveforms(const CircuitPhasors& f, int samplesPerPeriod, int periods);

// The mean of the first samplesPerPeriod values (one period, the end left
// out): for p(t) it is P, for e(t) i(t) the generator's power.
double MeanOverPeriod(const std::vector<double>& values, int samplesPerPeriod);

// The largest magnitude among the values (0 for none).
double Peak(const std::vector<double>& values);

} // namespace potmax::phasors
