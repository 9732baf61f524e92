/*
 * Samples the sine curves that belong to a set of rms phasors and reduces sampled curves to a mean
 * or a peak. SampleWaveforms evaluates each phasor at evenly spaced angles and multiplies the
 * samples into powers; MeanOverPeriod expects the same samples per period.
 */
#include "core/phasors/Waveforms.h"

#include <cmath>
#include <numbers>

namespace potmax::phasors {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

double Instantaneous(const ComplexValue& X, double wtDegrees) {
    // Im(sqrt(2) X e^(j wt)), written out.
    const double wt = wtDegrees * kRadiansPerDegree;
    return std::numbers::sqrt2 * ((X.real * std::sin(wt)) + (X.imag * std::cos(wt)));
}

Waveforms SampleWaveforms(const CircuitPhasors& f, int samplesPerPeriod, int periods) {
    Waveforms w;
    if (samplesPerPeriod < 1 || periods < 1)
        return w;
    // The extra sample closes the last period: 4 samples over 2 periods make 9, from 0 to 720
    // degrees.
    const std::size_t count = static_cast<std::size_t>(samplesPerPeriod) * periods + 1;
    for (auto* v : {&w.wtDegrees, &w.e, &w.vL, &w.i, &w.p, &w.eI})
        v->resize(count);
    const double step = 360.0 / samplesPerPeriod;
    for (std::size_t n = 0; n < count; ++n) {
        // Multiplied rather than accumulated, so rounding errors do not add up along the curve.
        const double wt = step * static_cast<double>(n);
        w.wtDegrees[n] = wt;
        w.e[n] = Instantaneous(f.E, wt);
        w.vL[n] = Instantaneous(f.VL, wt);
        w.i[n] = Instantaneous(f.I, wt);
        w.p[n] = w.vL[n] * w.i[n];
        w.eI[n] = w.e[n] * w.i[n];
    }
    return w;
}

double MeanOverPeriod(const std::vector<double>& values, int samplesPerPeriod) {
    if (samplesPerPeriod < 1 || values.size() < static_cast<std::size_t>(samplesPerPeriod))
        return 0.0;
    // The closing sample repeats the first and would count that angle twice. Power swings at twice
    // the frequency, so the mean equals P, up to rounding, from 3 samples a period.
    double sum = 0.0;
    for (int n = 0; n < samplesPerPeriod; ++n)
        sum += values[static_cast<std::size_t>(n)];
    return sum / samplesPerPeriod;
}

double Peak(const std::vector<double>& values) {
    double top = 0.0;
    // A NaN fails the comparison and is passed over.
    for (double v : values)
        top = std::fabs(v) > top ? std::fabs(v) : top;
    return top;
}

} // namespace potmax::phasors
