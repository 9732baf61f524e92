#pragma once

#include <QPalette>
#include <QString>

#include "core/Circuit.h"
#include "core/map/SourceSweep.h"

class QCustomPlot;

namespace potmax {

// "Why not Re = RL": the typed load kept, P (left axis) and the efficiency
// (right axis, percent) against the generator's resistance from 0 to k Re,
// with Re = 0, the generator's own Re and Re = RL marked.
QCustomPlot* NewSourceSection(const QPalette& palette);

// The section for circuit c, or its refusal in its place, its figures in
// digits significant digits.
void ShowSourceSection(QCustomPlot& plot, const Circuit& c, int digits);

// What a screen reader says for it, and the refusal's sentence translated.
QString SourceSectionDescription(const Circuit& c, const map::SourceSweep& sweep, int digits);
QString SweepRefusalMessage(map::SweepRefusal refusal);

} // namespace potmax
