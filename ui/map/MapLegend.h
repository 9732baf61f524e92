#pragma once

class QCustomPlot;
class QFontMetrics;
class QPalette;

namespace potmax {

// The map's legend in a row of its own under the plot, its entries side by
// side: over the map it would hide loads and labels. Its height, which the
// plot's least size makes room for.
int PlaceLegendBelow(QCustomPlot& plot, const QPalette& palette, const QFontMetrics& metrics);

// The legend's entries in as many columns as the width under the map holds,
// each entry whole, in as many rows as that takes, the legend as tall as
// they are. Whether that changed it (the plot is then laid out again).
bool FitLegendRows(QCustomPlot& plot);

} // namespace potmax
