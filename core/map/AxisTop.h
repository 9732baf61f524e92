#pragma once

// The top of an axis that holds value, rounded up to the next of 1, 1.2,
// 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten: a curve that changes a
// little as a load is dragged keeps its axis, and the axis its tick labels.
//
//   AxisTop(3.38)   // 4
//   AxisTop(102)    // 120
//   AxisTop(0.0012) // 0.0012
namespace potmax::map {

// value itself when it is not a positive finite number.
double AxisTop(double value);

} // namespace potmax::map
