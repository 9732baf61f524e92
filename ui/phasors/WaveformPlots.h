#pragma once

#include <QPalette>

#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/Waveforms.h"

class QCustomPlot;

namespace potmax {

// The two plots of curves against wt in degrees over two periods: e(t),
// vL(t) and i(t) (the current on the right-hand axis); the load's p(t) with
// its mean P dashed, and the generator's e(t) i(t) with its parts below zero
// shaded. The conjugate load's curves are lighter and thinner.
QCustomPlot* NewVoltagePlot(const QPalette& palette);
QCustomPlot* NewPowerPlot(const QPalette& palette);

struct CurveSet {
    const phasors::CircuitPhasors* phasors = nullptr;
    const phasors::Waveforms* curves = nullptr;
};

// Sets the curves (optimum may be empty) and the axes' ranges; false when a
// range cannot be put on an axis (then the plots keep what they had).
bool FitsOnAxes(const CurveSet& load, const CurveSet& optimum);
void ShowVoltageCurves(QCustomPlot& plot, const CurveSet& load, const CurveSet& optimum);
void ShowPowerCurves(QCustomPlot& plot, const CurveSet& load, const CurveSet& optimum);

// The samples a period and the periods shown.
inline constexpr int kSamplesPerPeriod = 180;
inline constexpr int kPeriods = 2;

} // namespace potmax
