#pragma once

#include <cstddef>
#include <optional>

#include "core/Circuit.h"

// Where the map's loads lie, as a value: the loads of an area, edge to edge,
// on a box of the screen in logical pixels (the pointer's and the painter's),
// and on the field of device pixels that colours that box (ratio of them to a
// logical pixel: 2 on a high-density screen, 1.25 on a scaled one). The field
// samples each of its pixels at its centre; the box maps loads the way the
// plot's axes do, so that what is drawn over the map lands where the axes put it.
//
//   MapMapping m{{0, 500, -200, 200}, 1000, 800, {100, 49, 500, 400}};  // ratio 2
//   m.ToScreen({0, 200})            // (100, 49): the area's top left corner
//   m.PixelAt({100.2, 49.7})        // column 0, row 1 of the field
//   m.CentreOf({0, 1})              // (0.25, 199.25) ohm: what the field sampled
namespace potmax::map {

// The loads shown, ohm: RL grows to the right, XL upwards.
struct MapArea {
    double rlMin = 0.0;
    double rlMax = 0.0;
    double xlMin = 0.0;
    double xlMax = 0.0;
};

// Logical pixels, y downwards.
struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
};

// The box of the screen the area covers, logical pixels: top is where the
// largest XL lies, top + height the smallest.
struct ScreenBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// A pixel of the field, row 0 on top.
struct FieldPixel {
    std::size_t col = 0;
    std::size_t row = 0;
};

struct MapMapping {
    MapArea area;
    std::size_t columns = 0; // device pixels of the field across
    std::size_t rows = 0;    // and down
    ScreenBox box;

    // A field alone, with no screen: one logical pixel per device pixel,
    // from (0, 0).
    static MapMapping OfField(const MapArea& area, std::size_t columns, std::size_t rows);

    // The loads at the centre of column col and of row row: where the field
    // samples them.
    double CentreRL(std::size_t col) const;
    double CentreXL(std::size_t row) const;
    Load CentreOf(FieldPixel pixel) const { return {CentreRL(pixel.col), CentreXL(pixel.row)}; }

    // Load to screen and back, with no rounding to pixels, in the axes'
    // order of operations.
    double ScreenX(double RL) const;
    double ScreenY(double XL) const;
    ScreenPoint ToScreen(const Load& load) const { return {ScreenX(load.RL), ScreenY(load.XL)}; }
    Load ToLoad(ScreenPoint at) const;

    // The field's pixel under a point of the screen; empty off the field.
    std::optional<FieldPixel> PixelAt(ScreenPoint at) const;
    // The same, or the field's pixel nearest to a point off it.
    FieldPixel NearestPixel(ScreenPoint at) const;

    // Ohm per logical pixel, across and down.
    double RLPerPixel() const { return (area.rlMax - area.rlMin) / box.width; }
    double XLPerPixel() const { return (area.xlMax - area.xlMin) / box.height; }
};

} // namespace potmax::map
