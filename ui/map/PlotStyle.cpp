/*
 * Gives plots, axes and legends the colours of a palette, and works out colours of its own.
 * StylePlot goes over the axes of the plot's main axis rect; an axis elsewhere, such as a colour
 * scale's, needs its own StyleAxis call. ContrastRatio and LegibleOn both rest on Luminance.
 */
#include "ui/map/PlotStyle.h"

#include <cmath>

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
    // The text colour at 40 of 255, about 16 % opaque, so the grid stays faint on light and dark
    // grounds.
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

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    // The order of the arguments does not matter. White and black give 1.05 / 0.05 = 21.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& want, const QColor& ground, double ratio) {
    // Towards white on a dark ground, towards black on a light one.
    const bool lighten = Luminance(ground) < 0.18;
    QColor c = want.toRgb();
    // Darkening takes 255 to 212, 176 and so on, reaching 0 in 24 steps, so 40 are enough to get
    // to black or white. A ratio out of reach ends there.
    for (int n = 0; n < 40 && ContrastRatio(c, ground) < ratio; ++n) {
        // Without the + 1 a channel above 249 would stall, since (255 - v) / 6 is 0 there; at 255
        // it gives 256, which the std::min below cuts back.
        const auto mix = [lighten](int v) { return lighten ? v + (255 - v) / 6 + 1 : v * 5 / 6; };
        c = QColor(std::min(255, mix(c.red())), std::min(255, mix(c.green())),
                   std::min(255, mix(c.blue())));
    }
    return c;
}

QCPColorGradient ViridisGradient() {
    QCPColorGradient gradient;
    gradient.clearColorStops();
    const auto& table = map::ViridisTable();
    for (std::size_t n = 0; n < table.size(); n += 15)
        gradient.setColorStopAt(static_cast<double>(n) / 255.0, QColor::fromRgb(table[n]));
    // Set on its own, so that the top of the scale has the table's last colour whatever the step
    // of the loop.
    gradient.setColorStopAt(1.0, QColor::fromRgb(table.back()));
    gradient.setColorInterpolation(QCPColorGradient::ciRGB);
    gradient.setLevelCount(256);
    return gradient;
}

} // namespace potmax
