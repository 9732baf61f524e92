#pragma once

#include <QImage>
#include <QPolygonF>
#include <QSize>
#include <optional>
#include <vector>

#include "core/map/PowerField.h"

// The power map window: a colour map of the active power over the load
// plane, lines of equal power, the optima and the entered load, two sections
// and a panel of figures. It follows the main window's entries as they are
// typed. One frame, for the loads the plot shows:
//
//   MapFrame f = RenderMapFrame({100, 50, 20}, {0, 500, -200, 200},
//                               QSize(1000, 800), 50.0);
//   // f.image: 1000 x 800 viridis pixels, brightest over (50, -20)
//   // f.lines[4]: the 50 % line, in ohm
namespace potmax {

struct PercentLine {
    int percent = 0;
    std::vector<QPolygonF> lines; // (RL, XL) in ohm
    std::vector<bool> closed;
};

struct MapFrame {
    map::MapArea area;              // the loads the image covers, edge to edge
    QImage image;                   // one pixel per device pixel, row 0 on top
    double top = 0.0;               // largest power in the image (0: none)
    double scaleBottom = 0.0;       // the power of the bottom colour
    double scaleTop = 1.0;          // the power of the top colour
    std::vector<PercentLine> lines; // 10 % .. 90 % of pmax, when it exists
};

// Power, colours and lines of equal power for area on pixels device pixels;
// pmax is the theoretical maximum the percentages refer to. The colours run
// from 0 to colourTop, or to the largest power in the image without one;
// fromSmallest, from the smallest power in the image to the largest.
MapFrame RenderMapFrame(const Generator& c, const map::MapArea& area, QSize pixels,
                        std::optional<double> pmax, std::optional<double> colourTop = std::nullopt,
                        bool fromSmallest = false);

// The colours alone for area on pixels device pixels, spread over
// scaleBottom .. scaleTop (> scaleBottom): a picture finer than the screen,
// with the screen's colour scale.
QImage RenderMapImage(const Generator& c, const map::MapArea& area, QSize pixels, double scaleTop,
                      double scaleBottom = 0.0);

} // namespace potmax
