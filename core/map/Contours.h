#pragma once

#include <cstddef>
#include <vector>

// Lines of equal value through a sampled field, by marching squares: each
// square of four neighbouring samples is crossed where the level lies
// between two of its corners, at the linearly interpolated point of that
// edge; squares with a NaN corner are left out. A saddle (opposite corners on
// the same side) is split by the mean of its four corners.
//
//   field 3 x 3, values[row * 3 + col], a peak of 2 in the middle, 0 around:
//   TraceContours(values, 3, 3, {1.0}) gives one closed line through the
//   four midpoints (1, 0.5), (1.5, 1), (1, 1.5), (0.5, 1), as (col, row).
namespace potmax::map {

struct ContourPoint {
    double col = 0.0; // in samples, from the first column
    double row = 0.0; // in samples, from the first row
};

struct ContourLine {
    std::vector<ContourPoint> points;
    bool closed = false; // the last point joins the first
};

struct ContourLevel {
    double level = 0.0;
    std::vector<ContourLine> lines;
};

// One entry per level, in the order given. With a tolerance above 0, each
// line keeps only the points SimplifiedPoints keeps (the levels are traced
// and simplified side by side on the worker pool).
std::vector<ContourLevel> TraceContours(const double* values, std::size_t width, std::size_t height,
                                        const std::vector<double>& levels, double tolerance = 0.0);

// The points of line that a drawing needs: every point dropped lies within
// tolerance samples of the straight piece that replaces it (Douglas-Peucker);
// the first point stays, and the last of an open line. A traced line has a
// point in every square it crosses, many more than a curve this smooth needs.
std::vector<ContourPoint> SimplifiedPoints(const ContourLine& line, double tolerance);

} // namespace potmax::map
