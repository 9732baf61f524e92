#pragma once

#include <QFont>

namespace potmax {

// "MS Sans Serif" bold where it exists, else a sans-serif of the same size
// and weight. Sizes are in points at 96 dpi and set in logical pixels, so the
// captions keep fitting the fixed control sizes whatever the screen's dpi.
QFont FormFont(double points = 8.25);

} // namespace potmax
