#pragma once

#include "core/Integer.h"
#include "ui/plane/PlaneMapping.h"

namespace potmax {

// The plane point of grid cell (iMax, jMax): (iMax * 100) / N, (jMax * 100) / N.
// The products are formed in 32 bits, where every index up to 32766 fits (in
// 16 bits they would overflow from index 328 on); each quotient is a Double
// rounded to single precision, as the drawing takes it. Needs N >= 1.
// Kept as floats: GCC 12 at -O2 vectorises a pair of double-to-float-to-double
// conversions into no conversion at all.
struct MarkerPoint {
    float x;
    float y;
};
MarkerPoint MarkerCentre(Integer iMax, Integer jMax, Integer N);

// The marker's red disc and black centre, in units across.
inline constexpr double kMarkerRadius = 0.8;
inline constexpr double kMarkerCentreRadius = 0.2;

// True when the pixel under the pointer, at continuous pixel coordinates
// (column, row) of the drawing area, shows the centre of radius `radius`
// (in units across) drawn around `centre` with its one-pixel outline.
bool OnMarkerCentre(const PlaneMapping& mapping, MarkerPoint centre, double radius, double column,
                    double row);

} // namespace potmax
