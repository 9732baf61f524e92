/*
 * Plots, for a load held fixed, the power and the efficiency against the generator's resistance,
 * with a few points marked and labelled. The plot is built once, with its graphs and texts in a
 * fixed order, and each later show finds them again by index, so a plot made elsewhere will not
 * do. A show runs the sweep, writes the spoken description from it, then either puts the refusal's
 * sentence in the middle or fills curves, marks and axes. Label placement comes last, since it
 * works on the final texts and ranges.
 */
#include "ui/map/SourceSection.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>

#include "core/LoadPower.h"
#include "core/map/AxisTop.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/common/QtFreeText.h"
#include "ui/map/MapTicker.h"
#include "ui/map/PlotStyle.h"
#include "ui/map/SectionLabels.h"

namespace potmax {

namespace {

constexpr int kSamples = 400;

// Graphs and items in the order they are made.
enum Graph { kPower, kEfficiency, kMarks };

QColor EfficiencyColour(const QPalette& palette) {
    // 4.5:1 or more against the plot's ground in either theme, as in the first section.
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 160, 60)
                                                           : QColor(180, 80, 0);
}

// Counts on the four texts being the plot's first items: an item added before them would shift
// every index.
QCPItemText* Label(QCustomPlot& plot, int n) { return qobject_cast<QCPItemText*>(plot.item(n)); }

QString Percent(double share, int digits) {
    return ShortText(share * 100.0, digits) + QStringLiteral(" %");
}

} // namespace

QString SweepRefusalMessage(map::SweepRefusal refusal) {
    return QtFreeText(map::kSweepContext, map::SweepRefusalText(refusal));
}

QCustomPlot* NewSourceSection(const QPalette& palette) {
    auto* plot = new QCustomPlot;
    plot->setObjectName(QStringLiteral("SectionRe"));
    plot->setAccessibleName(QCoreApplication::translate(
        "SourceSection", "Sezione: P ed η al variare di Re, carico fisso"));
    StylePlot(*plot, palette);
    UseMapTicker(*plot);
    plot->setMinimumHeight(140);
    plot->xAxis->setLabel(QCoreApplication::translate("SourceSection", "Re [Ω]  (carico fisso)"));
    plot->yAxis->setLabel(QCoreApplication::translate("SourceSection", "P [W]"));
    StyleAxis(*plot->yAxis2, palette);
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setLabel(QCoreApplication::translate("SourceSection", "η [%]"));
    plot->yAxis2->setLabelColor(EfficiencyColour(palette));
    // The efficiency is 100 % at Re = 0, so the 10 above it keep the curve's start off the frame.
    plot->yAxis2->setRange(0.0, 110.0);
    QCPGraph* power = plot->addGraph();
    power->setPen(
        QPen(LegibleOn(palette.color(QPalette::Highlight), palette.color(QPalette::Base)), 1.5));
    power->setAntialiased(true);
    // Tied to the right axis, so its data must be in percent, not the sweep's share of 1.
    QCPGraph* eta = plot->addGraph(plot->xAxis, plot->yAxis2);
    eta->setPen(QPen(EfficiencyColour(palette), 1.5, Qt::DashLine));
    eta->setAntialiased(true);
    QCPGraph* marks = plot->addGraph();
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle,
                                           QPen(palette.color(QPalette::WindowText), 1.5),
                                           palette.brush(QPalette::Base), 8));
    // The largest power, the generator's own Re, Re = RL, and the refusal;
    // the first three placed by the rule of the other sections' labels.
    const char* names[] = {"SweepLargestLabel", "SweepGeneratorLabel", "SweepMatchedLabel",
                           "SweepRefusal"};
    // The plot owns each text from its construction, and the order here is the index that Label()
    // takes.
    for (int n = 0; n < 4; ++n) {
        auto* label = new QCPItemText(plot);
        label->setObjectName(QLatin1String(names[n]));
        label->setColor(palette.color(QPalette::Text));
        label->setPadding(QMargins(6, 0, 6, 2));
        label->position->setType(QCPItemPosition::ptPlotCoords);
    }
    // The refusal belongs to no data point: as a ratio of the axis rectangle, (0.5, 0.5) is the
    // middle whatever the ranges are.
    Label(*plot, 3)->position->setType(QCPItemPosition::ptAxisRectRatio);
    Label(*plot, 3)->position->setCoords(0.5, 0.5);
    return plot;
}

QString SourceSectionDescription(const Circuit& c, const map::SourceSweep& s, int digits) {
    const auto N = [digits](double v) { return ShortText(v, digits); };
    // Must come before the figures: Re.back() on an empty sweep would be undefined.
    if (!s.Exists())
        return SweepRefusalMessage(s.refusal);
    const double RL = c.load.RL;
    // One arg() call with all seven texts replaces them in a single pass, so the percent sign in
    // the last cannot be taken for a place marker.
    QString text =
        QCoreApplication::translate(
            "SourceSection",
            "Carico fisso RL = %1 Ω, XL = %2 Ω, Re da 0 a %3 Ω: a Re = 0 P = %4 W (η = 100 %), "
            "al Re del generatore, %5 Ω, P = %6 W (η = %7)")
            .arg(N(RL), N(c.load.XL), N(s.Re.back()), N(s.largest), N(c.generator.Re),
                 N(s.atGenerator), Percent(optimum::EfficiencyRatio(c.generator.Re, RL), digits));
    if (s.atMatched)
        text +=
            QCoreApplication::translate("SourceSection", ", a Re = RL = %1 Ω P = %2 W (η = 50 %)")
                .arg(N(RL), N(*s.atMatched));
    return text;
}

void ShowSourceSection(QCustomPlot& plot, const Circuit& c, int digits) {
    const map::SourceSweep s = map::SweepSourceResistance(c, kSamples);
    plot.setAccessibleDescription(SourceSectionDescription(c, s, digits));
    const auto N = [digits](double v) { return ShortText(v, digits); };
    // Wipes what the last show left: the invalid QVariant removes the property, or a merged
    // label's old short text could be tried for a new circuit.
    for (int n = 0; n < 4; ++n) {
        Label(plot, n)->setVisible(false);
        Label(plot, n)->setProperty("shortText", QVariant());
    }
    if (!s.Exists()) {
        for (int g : {kPower, kEfficiency, kMarks})
            plot.graph(g)->data()->clear();
        Label(plot, 3)->setText(SweepRefusalMessage(s.refusal));
        Label(plot, 3)->setPositionAlignment(Qt::AlignCenter);
        Label(plot, 3)->setVisible(true);
        plot.replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    QVector<double> keys(s.Re.begin(), s.Re.end()), powers(s.P.begin(), s.P.end()), etas;
    etas.reserve(keys.size());
    for (double eta : s.eta)
        etas << eta * 100.0;
    // The true says the keys already ascend, so QCustomPlot does not sort them: the sweep has to
    // keep Re rising.
    plot.graph(kPower)->setData(keys, powers, true);
    plot.graph(kEfficiency)->setData(keys, etas, true);
    QCPGraph* marks = plot.graph(kMarks);
    marks->data()->clear();
    // Adds the point and hangs text n on it. The alignment is only a starting place, and the point
    // stays drawn even if its label is later hidden.
    const auto mark = [&](int n, double Re, double P, const QString& text, Qt::Alignment side) {
        marks->addData(Re, P);
        QCPItemText* label = Label(plot, n);
        label->position->setCoords(Re, P);
        label->setPositionAlignment(side | Qt::AlignBottom);
        label->setText(text);
        label->setVisible(true);
    };
    mark(0, 0.0, s.largest,
         QCoreApplication::translate("SourceSection", "Re = 0: %1 W").arg(N(s.largest)),
         Qt::AlignLeft);
    const double reach = s.Re.back();
    // Text runs towards the wider half: with a reach of 10 Ω, a point at 0.1 Ω is left-aligned and
    // reads rightwards, one at 8 Ω is right-aligned and reads leftwards.
    const auto away = [&](double Re) { return Re < reach / 2 ? Qt::AlignLeft : Qt::AlignRight; };
    // The matched value and the generator's own may be the same point: one label.
    if (s.atMatched && c.load.RL != c.generator.Re)
        mark(2, c.load.RL, *s.atMatched,
             QCoreApplication::translate("SourceSection", "Re = RL: %1 W").arg(N(*s.atMatched)),
             away(c.load.RL));
    mark(1, c.generator.Re, s.atGenerator,
         (s.atMatched && c.load.RL == c.generator.Re
              ? QCoreApplication::translate("SourceSection", "Re = RL, il generatore: %1 W")
              : QCoreApplication::translate("SourceSection", "il generatore: %1 W"))
             .arg(N(s.atGenerator)),
         away(c.generator.Re));
    // Both ranges must be set before the pixel distances below are taken, as coordToPixel works
    // from them.
    plot.xAxis->setRange(0.0, reach);
    FitTickCount(*plot.xAxis);
    // A round top: the axis keeps still while the load is dragged.
    plot.yAxis->setRange(0.0, map::AxisTop(s.largest * 1.15));
    // A generator's Re small beside the reach (the audio amplifier's 0.1 Ω of
    // 10) puts its point on that of Re = 0: one label tells both.
    const QPointF zero(plot.xAxis->coordToPixel(0.0), plot.yAxis->coordToPixel(s.largest));
    const QPointF own(plot.xAxis->coordToPixel(c.generator.Re),
                      plot.yAxis->coordToPixel(s.atGenerator));
    // One line of text is the limit. On an axis 400 pixels wide reaching 10 Ω, 0.1 Ω lies 4 pixels
    // from zero; with the powers nearly level too, the labels would collide.
    const double near = QFontMetricsF(Label(plot, 0)->font()).height();
    // With no area laid out yet, pixel distances mean nothing and would merge labels that are
    // really apart.
    if (!plot.axisRect()->rect().isEmpty() && Label(plot, 1)->visible() &&
        std::hypot(own.x() - zero.x(), own.y() - zero.y()) < near) {
        QCPItemText* both = Label(plot, 0);
        // Kept before the text grows to two lines, so that where both do not fit the placing can
        // fall back on the line for Re = 0 alone.
        both->setProperty("shortText", both->text());
        both->setText(both->text() + QLatin1Char('\n') + Label(plot, 1)->text());
        Label(plot, 1)->setVisible(false);
    }
    PlaceSectionLabels(plot);
    plot.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace potmax
