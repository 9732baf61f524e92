#pragma once

#include "core/Integer.h"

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

} // namespace potmax
