/*
 * Converts between loads, logical screen points and field pixels by linear scaling from the edges
 * of the area and the box. XL grows upwards while y and rows grow downwards, so the vertical
 * formulas start from the opposite edge.
 */
#include "core/map/MapMapping.h"

#include <cmath>

namespace potmax::map {

namespace {

// Which of n pixels over `size` logical pixels the point `offset` into them
// lies in, as a real number: multiplied first, so that a logical pixel's edge
// is a device pixel's edge exactly.
double PixelOf(double offset, std::size_t n, double size) {
    // Rounding down, not towards zero, keeps a point just left of the box at -1, so PixelAt
    // rejects it instead of taking it for column 0.
    return std::floor(offset * static_cast<double>(n) / size);
}

std::size_t Clamped(double at, std::size_t n) {
    // The negated test also sends NaN to 0. Limits are checked before the cast, since converting a
    // double that does not fit is undefined.
    if (!(at > 0.0) || n == 0)
        return 0;
    return at < static_cast<double>(n) ? static_cast<std::size_t>(at) : n - 1;
}

} // namespace

MapMapping MapMapping::OfField(const MapArea& area, std::size_t columns, std::size_t rows) {
    return {
        area, columns, rows, {0.0, 0.0, static_cast<double>(columns), static_cast<double>(rows)}};
}

double MapMapping::CentreRL(std::size_t col) const {
    return area.rlMin + ((static_cast<double>(col) + 0.5) / static_cast<double>(columns)) *
                            (area.rlMax - area.rlMin);
}

double MapMapping::CentreXL(std::size_t row) const {
    // The half puts the sample mid-row: for -200..200 on 800 rows, row 799 lies at 200 - 799.5 /
    // 800 * 400 = -199.75.
    return area.xlMax - ((static_cast<double>(row) + 0.5) / static_cast<double>(rows)) *
                            (area.xlMax - area.xlMin);
}

double MapMapping::ScreenX(double RL) const {
    return (RL - area.rlMin) / (area.rlMax - area.rlMin) * box.width + box.left;
}

double MapMapping::ScreenY(double XL) const {
    return (box.top + box.height) - (XL - area.xlMin) / (area.xlMax - area.xlMin) * box.height;
}

Load MapMapping::ToLoad(ScreenPoint at) const {
    return {(at.x - box.left) / box.width * (area.rlMax - area.rlMin) + area.rlMin,
            ((box.top + box.height) - at.y) / box.height * (area.xlMax - area.xlMin) + area.xlMin};
}

std::optional<FieldPixel> MapMapping::PixelAt(ScreenPoint at) const {
    const double col = PixelOf(at.x - box.left, columns, box.width);
    const double row = PixelOf(at.y - box.top, rows, box.height);
    // The left and top edges belong to the field, the right and bottom ones do not: with 1000
    // columns, the right edge gives column 1000 and is off it, while NearestPixel returns 999. NaN
    // fails the test too.
    if (!(col >= 0.0 && col < static_cast<double>(columns) && row >= 0.0 &&
          row < static_cast<double>(rows)))
        return std::nullopt;
    return FieldPixel{static_cast<std::size_t>(col), static_cast<std::size_t>(row)};
}

FieldPixel MapMapping::NearestPixel(ScreenPoint at) const {
    return {Clamped(PixelOf(at.x - box.left, columns, box.width), columns),
            Clamped(PixelOf(at.y - box.top, rows, box.height), rows)};
}

} // namespace potmax::map
