#include "ui/plane/MarkerCentre.h"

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

} // namespace potmax
