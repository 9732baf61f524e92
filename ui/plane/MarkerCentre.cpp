/*
 * Converts a grid cell to its plane point in percent of N, and tests in pixels whether the pointer
 * is on a marker's centre.
 */
#include "ui/plane/MarkerCentre.h"

#include <cmath>
#include <cstdint>

namespace potmax {

namespace {

float PlaneCoordinate(Integer index, Integer N) {
    const std::int32_t product = std::int32_t{index} * 100;
    return static_cast<float>(static_cast<double>(product) / static_cast<double>(N));
}

} // namespace

MarkerPoint MarkerCentre(Integer iMax, Integer jMax, Integer N) {
    return MarkerPoint{PlaneCoordinate(iMax, N), PlaneCoordinate(jMax, N)};
}

bool OnMarkerCentre(const PlaneMapping& mapping, MarkerPoint centre, double radius, double column,
                    double row) {
    // Measured from the middle of the pointer's pixel, so positions within one pixel agree. A
    // centre 1 pixel in radius reaches 1.5 with its outline.
    const double dx = std::floor(column) + 0.5 - mapping.Column(centre.x);
    const double dy = std::floor(row) + 0.5 - mapping.Row(centre.y);
    const double reach = mapping.HorizontalPixels(radius) + 0.5;
    return dx * dx + dy * dy <= reach * reach;
}

} // namespace potmax
