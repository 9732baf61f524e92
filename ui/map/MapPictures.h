#pragma once

#include <QPalette>
#include <functional>

#include "core/map/PowerField.h"
#include "ui/export/Picture.h"

class QCustomPlot;

namespace potmax {

class MapLayer;

// The map plot (colours, lines, markers, scale and legend) as a picture: its
// colours computed afresh for a device finer than the screen, and at twice
// the screen's pixels, smoothed, in an SVG. circuit empty: what is on screen.
Picture MapPlotPicture(QCustomPlot& plot, MapLayer& layer,
                       std::function<std::optional<Generator>()> circuit);

// The whole figure: the map's picture, the two sections under it and the
// caption as a line of its own at the bottom, on the palette's ground.
Picture WholeFigurePicture(const Picture& map, QCustomPlot& sectionRL, QCustomPlot& sectionXL,
                           const QPalette& palette);

} // namespace potmax
