#pragma once

#include <qcustomplot.h>

#include <QPalette>

namespace potmax {

// Plots in the colours of the palette (a dark theme included), with numbers
// in the locale's form.
void StylePlot(QCustomPlot& plot, const QPalette& palette);
void StyleAxis(QCPAxis& axis, const QPalette& palette);
void StyleLegend(QCPLegend& legend, const QPalette& palette);

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// want, darkened or lightened until it has at least ratio against ground.
QColor LegibleOn(const QColor& want, const QColor& ground, double ratio = 4.5);

// The map's colours for the colour scale.
QCPColorGradient ViridisGradient();

} // namespace potmax
