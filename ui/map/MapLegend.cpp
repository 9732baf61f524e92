/*
 * Moves the plot's legend into a layout row of its own and sizes that row to its entries. Placing
 * it sets a height for one row of entries; fitting then wraps them to the width there is and sets
 * the height anew. Both pin the height by giving minimum and maximum the same value.
 */
#include "ui/map/MapLegend.h"

#include <qcustomplot.h>

#include <algorithm>
#include <vector>

#include "ui/map/PlotStyle.h"

namespace potmax {

int PlaceLegendBelow(QCustomPlot& plot, const QPalette& palette, const QFontMetrics& metrics) {
    QCPLegend& legend = *plot.legend;
    legend.setVisible(true);
    StyleLegend(legend, palette);
    legend.setIconSize(32, 22); // room for the optimum's ring
    plot.axisRect()->insetLayout()->take(&legend);
    plot.plotLayout()->addElement(1, 0, &legend);
    // Next to no stretch, so that spare height goes to the map's row; QCustomPlot takes only
    // factors above zero.
    plot.plotLayout()->setRowStretchFactor(1, 0.001);
    plot.plotLayout()->setRowSpacing(0);
    legend.setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend.setMargins(QMargins(6, 3, 6, 3));
    // The taller of icon and text, the margins' 3 + 3, and 2 to spare: a text height of 16 gives
    // 30.
    const int height = std::max(22, metrics.height()) + 6 + 2;
    legend.setMinimumSize(0, height);
    legend.setMaximumSize(QWIDGETSIZE_MAX, height);
    return height;
}

namespace {

// The width the entries take in `columns` columns, filled row by row.
int WidthIn(const std::vector<QSize>& sizes, int columns, int spacing) {
    // Each column is as wide as its widest entry: widths 50, 80, 60, 40 in two columns 8 apart
    // give 60 + 80 + 8 = 148.
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        int& w = widths[n % static_cast<std::size_t>(columns)];
        w = std::max(w, sizes[n].width());
    }
    int total = (columns - 1) * spacing;
    for (int w : widths)
        total += w;
    return total;
}

} // namespace

bool FitLegendRows(QCustomPlot& plot) {
    QCPLegend& legend = *plot.legend;
    std::vector<QSize> sizes;
    int rowHeight = 0;
    // The cells in order; a last row not full has empty ones.
    for (int n = 0; n < legend.itemCount(); ++n) {
        if (const QCPAbstractLegendItem* item = legend.item(n)) {
            sizes.push_back(item->minimumOuterSizeHint());
            rowHeight = std::max(rowHeight, sizes.back().height());
        }
    }
    if (sizes.empty())
        return false;
    // Under the map, beside the colour scale's column.
    const QMargins outer = plot.plotLayout()->margins();
    int room = plot.width() - outer.left() - outer.right() - legend.margins().left() -
               legend.margins().right();
    for (int n = 0; n < plot.plotLayout()->elementCount(); ++n)
        if (auto* scale = qobject_cast<QCPColorScale*>(plot.plotLayout()->elementAt(n)))
            room -= scale->outerRect().width() + plot.plotLayout()->columnSpacing();
    int columns = static_cast<int>(sizes.size());
    // Tries a single row first, then fewer columns until the entries fit; one column is kept even
    // if too wide.
    while (columns > 1 && WidthIn(sizes, columns, legend.columnSpacing()) > room)
        --columns;
    // Rounded up: five entries in three columns take (5 + 2) / 3 = 2 rows.
    const int rows = (static_cast<int>(sizes.size()) + columns - 1) / columns;
    const int height = rows * rowHeight + (rows - 1) * legend.rowSpacing() +
                       legend.margins().top() + legend.margins().bottom();
    if (legend.wrap() == columns && legend.minimumSize().height() == height)
        return false;
    legend.setWrap(columns);
    // A new wrap alone moves nothing: the true places the existing entries again.
    legend.setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    legend.setMinimumSize(0, height);
    legend.setMaximumSize(QWIDGETSIZE_MAX, height);
    return true;
}

} // namespace potmax
