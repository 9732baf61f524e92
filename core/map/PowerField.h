#pragma once

#include <cstddef>
#include <vector>

#include "core/Circuit.h"
#include "core/map/MapMapping.h"

// The power map: the active power on every load of a rectangle of the load
// plane, sampled at the centres of the pixels that show it, and the lines of
// equal power through it. Plain C++, no Qt; the window only colours and draws.
//
//   Generator g{100, 50, 20};
//   MapArea a{0, 500, -200, 200};           // RL 0..500, XL -200..200 ohm
//   std::vector<double> p;
//   ComputePowerField(g, a, 1000, 800, p);  // p[r * 1000 + col], row 0 on top
//   // p at the pixel over (50, -20) is the largest: E^2 / (4 Re) = 50 W
//   auto lines = TraceContours(p.data(), 1000, 800, {25.0});
namespace potmax::map {

// The active power of the load-power sequence on one load, or NaN when it has
// none (zero total impedance, a step not finite) or a negative one.
double MapPower(const Generator& g, const Load& load);

// Best: eight pixels at a time where the processor has AVX-512, four where it
// has AVX2 (the same operations, so the same bits); Scalar: one at a time.
// Avx2 and Avx512 ask for that width alone, one at a time where it is missing.
enum class FieldVariant { Best, Scalar, Avx2, Avx512 };

// width x height powers, row-major from the top row, as MapPower gives them
// at the pixel centres (MapMapping::CentreRL, CentreXL); rows are shared among the worker pool's
// threads when there are many. threads 0: as many as the pool has.
void ComputePowerField(const Generator& g, const MapArea& area, std::size_t width,
                       std::size_t height, std::vector<double>& out, unsigned threads = 0,
                       FieldVariant variant = FieldVariant::Best);

// The largest power of a field, NaNs passed over; 0 when none is above 0.
// Shared among the worker pool's threads.
double LargestPower(const std::vector<double>& field);
// The smallest, NaNs passed over; 0 when there is none.
double SmallestPower(const std::vector<double>& field);

} // namespace potmax::map
