/*
 * Builds a MapMapping from the bottom and left axis ranges, the size in device pixels and the box
 * in logical pixels.
 */
#include "ui/map/PlotMapping.h"

#include <qcustomplot.h>

namespace potmax {

map::MapMapping MapMappingOf(const QCPAxisRect& rect, double ratio) {
    const QCPRange x = rect.axis(QCPAxis::atBottom)->range();
    const QCPRange y = rect.axis(QCPAxis::atLeft)->range();
    const QRect r = rect.rect();
    // The device pixels as the paint buffer rounds them.
    const QSize pixels = r.size() * ratio;
    // With top 10 and height 100, QRect::bottom() is 109, so the box starts at 109 - 100 = 9.
    return {
        {x.lower, x.upper, y.lower, y.upper},
        static_cast<std::size_t>(std::max(0, pixels.width())),
        static_cast<std::size_t>(std::max(0, pixels.height())),
        {double(r.left()), double(r.bottom() - r.height()), double(r.width()), double(r.height())}};
}

map::MapMapping MapMappingOf(const QCustomPlot& plot) {
    return MapMappingOf(*plot.axisRect(), plot.bufferDevicePixelRatio());
}

} // namespace potmax
