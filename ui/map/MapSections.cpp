/*
 * Draws the power along two straight cuts through the optimum: P against RL with XL held at −Xe,
 * and P against XL with RL held at Re. NewSectionPlots builds the plots and their row once;
 * ShowSection then refills one plot for a generator and a range of loads. They share a fixed order
 * inside the plot: graph 0 is the curve, graph 1 the ring at the maximum, item 0 its label.
 * ShowSection finds them by those indexes, so it needs a plot from NewSectionPlot and the order of
 * creation there must stay.
 */
#include "ui/map/MapSections.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <qcustomplot.h>

#include <vector>

#include "core/map/MapFigures.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/map/MapTicker.h"
#include "ui/map/PlotStyle.h"
#include "ui/map/SectionLabels.h"
#include "ui/map/SourceSection.h"

namespace potmax {

namespace {

// Points on a curve, the same number whatever the plot's width or the range shown.
constexpr std::size_t kSamples = 400;

} // namespace

QCustomPlot* NewSectionPlot(const QPalette& palette, const QString& accessibleName) {
    auto* plot = new QCustomPlot;
    plot->setAccessibleName(accessibleName);
    StylePlot(*plot, palette);
    UseMapTicker(*plot);
    plot->yAxis->setLabel(QCoreApplication::translate("potmax::MapSections", "P [W]"));
    plot->setMinimumHeight(140);
    QCPGraph* curve = plot->addGraph();
    // The theme's highlight, made legible on the plot's ground (a dark
    // theme's dark blue is not).
    curve->setPen(
        QPen(LegibleOn(palette.color(QPalette::Highlight), palette.color(QPalette::Base)), 1.5));
    curve->setAntialiased(true);
    QCPGraph* top = plot->addGraph();
    top->setLineStyle(QCPGraph::lsNone);
    top->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle,
                                         QPen(palette.color(QPalette::WindowText), 1.5),
                                         palette.brush(QPalette::Base), 8));
    // The item registers itself with the plot, which owns and deletes it.
    auto* label = new QCPItemText(plot);
    label->setObjectName(QStringLiteral("MaximumLabel"));
    label->setColor(palette.color(QPalette::Text));
    label->setPadding(QMargins(6, 0, 6, 2));
    // Tied to plot coordinates, the label stays on its point when the ranges change.
    label->position->setType(QCPItemPosition::ptPlotCoords);
    return plot;
}

// The layout makes the plots children of the row, but the row has no parent yet: the caller must
// place it. The hidden third plot takes no room until it is shown.
SectionPlots NewSectionPlots(const QPalette& palette) {
    SectionPlots s;
    s.rl = NewSectionPlot(palette, QCoreApplication::translate("potmax::PowerMapWindow",
                                                               "Sezione: P in funzione di RL"));
    s.rl->setObjectName(QStringLiteral("SectionRL"));
    s.xl = NewSectionPlot(palette, QCoreApplication::translate("potmax::PowerMapWindow",
                                                               "Sezione: P in funzione di XL"));
    s.xl->setObjectName(QStringLiteral("SectionXL"));
    s.re = NewSourceSection(palette);
    s.re->hide();
    s.row = new QWidget;
    auto* row = new QHBoxLayout(s.row);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(s.rl);
    row->addWidget(s.xl);
    row->addWidget(s.re);
    return s;
}

void ShowSection(QCustomPlot& plot, const Generator& c, SectionAxis along, const QCPRange& range) {
    const bool rl = along == SectionAxis::RL;
    // One row (or column) of the map's field through the optimum's line.
    const map::MapArea area = rl ? map::MapArea{range.lower, range.upper, -c.Xe, -c.Xe}
                                 : map::MapArea{c.Re, c.Re, range.lower, range.upper};
    // The fixed quantity has equal bounds and a single cell, so the field is one run of values
    // that a single index reads.
    const auto field = map::MapMapping::OfField(area, rl ? kSamples : 1, rl ? 1 : kSamples);
    std::vector<double> p;
    map::ComputePowerField(c, area, field.columns, field.rows, p, 1);
    QVector<double> keys(kSamples), values(kSamples);
    double top = 0.0;
    for (std::size_t n = 0; n < kSamples; ++n) {
        // The XL column runs from the top down; the curve from the left.
        const std::size_t at = rl ? n : kSamples - 1 - n;
        // The keys rise in both cases, as the sorted flag given to setData promises. For XL, n = 0
        // reads cell 399, the lowest XL, and n = 399 reads cell 0.
        keys[n] = rl ? field.CentreRL(n) : field.CentreXL(at);
        values[n] = p[at];
        top = p[at] > top ? p[at] : top;
    }
    plot.graph(0)->setData(keys, values, true);
    plot.xAxis->setLabel(
        rl ? QCoreApplication::translate("potmax::MapSections", "RL [Ω]  (XL = −Xe = %1 Ω)")
                 .arg(ShortText(-c.Xe))
           : QCoreApplication::translate("potmax::MapSections", "XL [Ω]  (RL = Re = %1 Ω)")
                 .arg(ShortText(c.Re)));
    plot.xAxis->setRange(range);
    FitTickCount(*plot.xAxis);
    auto* label = qobject_cast<QCPItemText*>(plot.item(0));
    plot.graph(1)->data()->clear();
    const auto pmax = optimum::TheoreticalMaximum(c);
    const double at = rl ? c.Re : -c.Xe;
    // Only a maximum in view is marked and named; its name lies towards the
    // middle, so that it is never cut at an edge.
    const bool inView = pmax && range.contains(at);
    // The samples can straddle the peak, so the exact Pmax counts towards the height too, even
    // when it is out of view.
    if (pmax)
        top = std::max(top, *pmax);
    if (inView) {
        plot.graph(1)->addData(at, *pmax);
        label->position->setCoords(at, *pmax);
        // In a range of 0 to 100 with the maximum at 20, the text starts at 20 and runs right; at
        // 80 it ends there.
        label->setPositionAlignment((at < range.center() ? Qt::AlignLeft : Qt::AlignRight) |
                                    Qt::AlignBottom);
        label->setText(QCoreApplication::translate("potmax::MapSections", "Pmax = %1 W")
                           .arg(ShortText(*pmax)));
    }
    label->setVisible(inView);
    // The quarter on top leaves room for the name: 8 W gives an axis up to 10 W. With no power
    // above zero the axis ends at 1, because QCustomPlot refuses a range of no length.
    plot.yAxis->setRange(0.0, top > 0.0 ? top * 1.25 : 1.0);
    // By the rule of every label of the map's figure.
    PlaceSectionLabels(plot);
    plot.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace potmax
