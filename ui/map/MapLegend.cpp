#include "ui/map/MapLegend.h"

#include <qcustomplot.h>

#include <algorithm>

#include "ui/map/PlotStyle.h"

namespace potmax {

int PlaceLegendBelow(QCustomPlot& plot, const QPalette& palette, const QFontMetrics& metrics) {
    QCPLegend& legend = *plot.legend;
    legend.setVisible(true);
    StyleLegend(legend, palette);
    legend.setIconSize(32, 22); // room for the optimum's ring
    plot.axisRect()->insetLayout()->take(&legend);
    plot.plotLayout()->addElement(1, 0, &legend);
    plot.plotLayout()->setRowStretchFactor(1, 0.001);
    plot.plotLayout()->setRowSpacing(0);
    legend.setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend.setMargins(QMargins(6, 3, 6, 3));
    const int height = std::max(22, metrics.height()) + 6 + 2;
    legend.setMinimumSize(0, height);
    legend.setMaximumSize(QWIDGETSIZE_MAX, height);
    return height;
}

} // namespace potmax
