#include "ui/map/PlotStyle.h"

#include "core/map/Viridis.h"
#include "ui/common/NumberText.h"

namespace potmax {

void StyleAxis(QCPAxis& axis, const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    axis.setBasePen(QPen(text));
    axis.setTickPen(QPen(text));
    axis.setSubTickPen(QPen(text));
    axis.setTickLabelColor(text);
    axis.setLabelColor(text);
    axis.setNumberFormat(QStringLiteral("g"));
    axis.setNumberPrecision(6);
    // Ticks outside, so that they cover nothing of the map.
    axis.setTickLength(0, 5);
    axis.setSubTickLength(0, 3);
    QColor grid = text;
    grid.setAlpha(40);
    axis.grid()->setPen(QPen(grid, 0, Qt::DotLine));
    axis.grid()->setZeroLinePen(QPen(grid, 0, Qt::SolidLine));
}

void StylePlot(QCustomPlot& plot, const QPalette& palette) {
    plot.setLocale(UserLocale());
    plot.setBackground(palette.brush(QPalette::Window));
    plot.axisRect()->setBackground(palette.brush(QPalette::Base));
    for (QCPAxis* axis : plot.axisRect()->axes())
        StyleAxis(*axis, palette);
}

void StyleLegend(QCPLegend& legend, const QPalette& palette) {
    QColor ground = palette.color(QPalette::Base);
    ground.setAlpha(220);
    legend.setBrush(ground);
    legend.setBorderPen(QPen(palette.color(QPalette::Mid)));
    legend.setTextColor(palette.color(QPalette::Text));
}

QCPColorGradient ViridisGradient() {
    QCPColorGradient gradient;
    gradient.clearColorStops();
    const auto& table = map::ViridisTable();
    for (std::size_t n = 0; n < table.size(); n += 15)
        gradient.setColorStopAt(static_cast<double>(n) / 255.0, QColor::fromRgb(table[n]));
    gradient.setColorStopAt(1.0, QColor::fromRgb(table.back()));
    gradient.setColorInterpolation(QCPColorGradient::ciRGB);
    gradient.setLevelCount(256);
    return gradient;
}

} // namespace potmax
