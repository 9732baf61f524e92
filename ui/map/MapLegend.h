#pragma once

class QCustomPlot;
class QFontMetrics;
class QPalette;

namespace potmax {

// The map's legend in a row of its own under the plot, its entries side by
// side: over the map it would hide loads and labels. Its height, which the
// plot's least size makes room for.
int PlaceLegendBelow(QCustomPlot& plot, const QPalette& palette, const QFontMetrics& metrics);

} // namespace potmax
