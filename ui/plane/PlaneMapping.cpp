#include "ui/plane/PlaneMapping.h"

#include <cmath>

namespace potmax {

namespace {

// Far outside any screen, yet safe to convert and to add a few pixels to.
int CellOf(double coordinate) {
    constexpr double kFar = 1e8;
    if (std::isnan(coordinate))
        return static_cast<int>(-kFar);
    return static_cast<int>(std::floor(std::fmin(std::fmax(coordinate, -kFar), kFar)));
}

} // namespace

int PlaneMapping::PixelColumn(double x) const { return CellOf(Column(x)); }

int PlaneMapping::PixelRow(double y) const { return CellOf(Row(y)); }

double PlaneMapping::HorizontalPixels(double length) const {
    return length * width_ / std::abs(right_ - left_);
}

} // namespace potmax
