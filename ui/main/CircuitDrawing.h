#pragma once

#include <QImage>
#include <QSize>

namespace potmax {

// Logical size of the circuit picture.
inline constexpr QSize kCircuitPictureSize{339, 250};

// The circuit of the main window (source E with Re+jXe feeding RL+jXL, the
// load current iL and the load voltage VL) drawn for the given device pixel
// ratio, so it stays sharp on hi-DPI screens.
QImage DrawCircuit(qreal devicePixelRatio);

} // namespace potmax
