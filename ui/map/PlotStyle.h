#pragma once

#include <qcustomplot.h>

#include <QPalette>

namespace potmax {

// Plots in the colours of the palette (a dark theme included), with numbers
// in the locale's form.
void StylePlot(QCustomPlot& plot, const QPalette& palette);
void StyleAxis(QCPAxis& axis, const QPalette& palette);
void StyleLegend(QCPLegend& legend, const QPalette& palette);

// The map's colours for the colour scale.
QCPColorGradient ViridisGradient();

} // namespace potmax
