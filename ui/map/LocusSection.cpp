/*
 * Draws the first section along a constraint's line of loads, and the efficiency over the same
 * keys. ShowLocusSection samples the power into graph 0, marks the optimum in graph 1 and sets the
 * key axis; ShowEfficiency then reads that axis's range, so it must run after the range is set.
 * Both graphs must already exist. Nothing is stored here: the added items and curves live in the
 * plot and are found again by name, which lets repeated calls reuse them.
 */
#include "ui/map/LocusSection.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <cmath>

#include "core/map/LocusSpan.h"
#include "core/map/MapFigures.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/map/PlotStyle.h"
#include "ui/map/SectionLabels.h"

namespace potmax {

namespace {

// Samples sit at the middle of equal steps: over 0 to 400 the keys are 0.5, 1.5 and so on to
// 399.5, so the ends themselves are not computed.
constexpr int kSamples = 400;

// Plot items are direct children of their plot, so the object name finds them; null until the item
// has been made.
template <typename T>
T* Named(QCustomPlot& plot, const char* name) {
    return plot.findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Graphs are matched by their display name, not their object name, so the name given at creation
// must equal the one searched for.
QCPGraph* NamedGraph(QCustomPlot& plot, const QString& name) {
    for (int n = 0; n < plot.graphCount(); ++n)
        if (plot.graph(n)->name() == name)
            return plot.graph(n);
    return nullptr;
}

// The plot owns the new item, so nobody here deletes it.
QCPItemText* NewLabel(QCustomPlot& plot, const char* name, Qt::Alignment alignment) {
    auto* label = new QCPItemText(&plot);
    label->setObjectName(QLatin1String(name));
    label->setColor(plot.palette().color(QPalette::WindowText));
    label->setPositionAlignment(alignment);
    label->setPadding(QMargins(6, 0, 6, 2));
    label->setClipToAxisRect(true);
    return label;
}

// The horizontal dashed line of the free maximum, its label, and the label of
// the locus's own maximum: made once per plot.
struct LocusItems {
    QCPItemStraightLine* pmax;
    QCPItemText* pmaxLabel;
    QCPItemText* maximumLabel;
};

// Only the line is tested: the three items are made together, so if it exists the two labels do
// too.
LocusItems ItemsOf(QCustomPlot& plot) {
    LocusItems items{Named<QCPItemStraightLine>(plot, "FreeMaximum"),
                     Named<QCPItemText>(plot, "FreeMaximumLabel"),
                     Named<QCPItemText>(plot, "LocusMaximumLabel")};
    if (!items.pmax) {
        items.pmax = new QCPItemStraightLine(&plot);
        items.pmax->setObjectName(QStringLiteral("FreeMaximum"));
        QColor colour = plot.palette().color(QPalette::WindowText);
        items.pmax->setPen(QPen(colour, 1.0, Qt::DashLine));
        items.pmaxLabel = NewLabel(plot, "FreeMaximumLabel", Qt::AlignRight | Qt::AlignBottom);
        // Only x is a ratio of the axis rect, where 1.0 is the right edge; y stays a power, so the
        // label keeps to the line's height at the right whatever the keys' range.
        items.pmaxLabel->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        items.pmaxLabel->setProperty("alongLine", true);
        items.maximumLabel = NewLabel(plot, "LocusMaximumLabel", Qt::AlignLeft | Qt::AlignTop);
    }
    return items;
}

} // namespace

std::optional<optimum::Locus> ShowLocusSection(QCustomPlot& plot, const Circuit& c,
                                               optimum::Constraint constraint,
                                               const map::MapArea& view) {
    const optimum::ConstraintCase& k = optimum::CaseOf(constraint);
    const auto locus = k.locus(c.load);
    // Without a line of loads the graphs and axes are left as they are, and only the items added
    // here are hidden.
    if (!locus) {
        HideLocusSection(plot);
        return std::nullopt;
    }
    const Generator& g = c.generator;
    // A horizontal locus from the XL axis has RL for its key and follows the
    // map's RL; any other's key is its t, over its stretch in view (or out to
    // twice the optimum's size).
    const bool slanting = locus->direction.XL != 0.0 || locus->origin.RL != 0.0;
    const optimum::Optimum o = optimum::OptimumOf(constraint, g, c.load);
    double from = view.rlMin, to = view.rlMax;
    if (slanting) {
        const auto span = map::VisibleSpan(*locus, view);
        // With Re = 30, Xe = 40 and a load of (60, 80), the sizes are 50 and 100 ohm, so the keys
        // run from 0 to 200.
        const double reach =
            2.0 * std::max(std::hypot(g.Re, g.Xe), std::hypot(c.load.RL, c.load.XL));
        from = span ? span->from : 0.0;
        to = span ? span->to : reach;
    }
    QVector<double> keys, values;
    double top = 0.0;
    for (int n = 0; n < kSamples; ++n) {
        const double t = from + (n + 0.5) / kSamples * (to - from);
        if (t < locus->tMin)
            continue; // before the locus starts
        const double p = map::MapPower(g, locus->At(t));
        keys << t;
        values << p;
        // A power that is not a number fails the comparison and leaves top alone.
        top = p > top ? p : top;
    }
    // The keys rise with n, so the graph is told they are sorted already.
    plot.graph(0)->setData(keys, values, true);
    plot.xAxis->setRange(from, to);
    // The case's own figures first, its name last.
    plot.xAxis->setLabel(PhraseText(k.sectionTitle(c.load)).arg(ConstraintName(constraint)));

    // The section's own marks of P(RL) give way to the locus's.
    if (auto* own = Named<QCPItemText>(plot, "MaximumLabel"))
        own->setVisible(false);
    // Emptied before the test below, so that an optimum out of view leaves no old mark behind.
    plot.graph(1)->data()->clear();
    const LocusItems items = ItemsOf(plot);
    std::optional<double> key;
    const double optimumKey = locus->ParameterOf(o.load);
    // Only a maximum in view is marked, as on P(RL).
    if (o.Exists() && optimumKey >= from && optimumKey <= to) {
        key = optimumKey;
        plot.graph(1)->addData(*key, o.power);
        items.maximumLabel->position->setCoords(*key, o.power);
        items.maximumLabel->setText(
            QCoreApplication::translate("ConstrainedOptima", "P = %1 W (%2 %)")
                .arg(ShortText(o.power), ShortText(o.share * 100.0)));
        items.maximumLabel->setProperty(
            "shortText",
            QCoreApplication::translate("ConstrainedOptima", "P = %1 W").arg(ShortText(o.power)));
        // The samples can straddle the peak, so the exact optimum also counts towards the height
        // of the axis.
        top = std::max(top, o.power);
    }
    items.maximumLabel->setVisible(key.has_value());
    // When there is no free maximum, the line and its label are hidden and top rests on the locus
    // alone.
    const auto pmax = optimum::TheoreticalMaximum(g);
    if (pmax) {
        // A straight line runs on past both points, so any two different keys at the same power
        // make it span the plot.
        items.pmax->point1->setCoords(0.0, *pmax);
        items.pmax->point2->setCoords(1.0, *pmax);
        items.pmaxLabel->position->setCoords(1.0, *pmax);
        items.pmaxLabel->setText(
            QCoreApplication::translate("ConstrainedOptima", "Pmax = %1 W").arg(ShortText(*pmax)));
        top = std::max(top, *pmax);
    }
    items.pmax->setVisible(pmax.has_value());
    items.pmaxLabel->setVisible(pmax.has_value());
    // A quarter more than the highest value leaves room above it: 40 W gives an axis up to 50.
    // With no positive power the axis is 0 to 1, since a range of no height could not be drawn.
    plot.yAxis->setRange(0.0, top > 0.0 ? top * 1.25 : 1.0);
    plot.replot(QCustomPlot::rpQueuedReplot);
    return locus;
}

// Items are hidden, not deleted, so ItemsOf can show them again. The curve's data, the axes and
// the section's own maximum label are not restored, and no replot is asked for; those are left to
// the caller.
void HideLocusSection(QCustomPlot& plot) {
    for (const char* name : {"FreeMaximumLabel", "LocusMaximumLabel"})
        if (auto* item = Named<QCPItemText>(plot, name))
            item->setVisible(false);
    if (auto* line = Named<QCPItemStraightLine>(plot, "FreeMaximum"))
        line->setVisible(false);
}

// RL comes from keyLine at each key, so the same code serves a key that is RL itself and one that
// is a distance along a slanting line.
void ShowEfficiency(QCustomPlot& plot, double Re, const optimum::Locus& keyLine,
                    std::optional<double> markKey) {
    const QString name = QCoreApplication::translate("ConstrainedOptima", "\u03b7");
    QCPGraph* curve = NamedGraph(plot, name);
    QCPGraph* mark = NamedGraph(plot, name + QStringLiteral(" max"));
    QCPItemText* label = Named<QCPItemText>(plot, "EfficiencyLabel");
    // The curve, its mark and the label are made together on the first call, so the curve alone
    // tells whether they exist.
    if (!curve) {
        const QPalette palette = plot.palette();
        const bool dark = palette.color(QPalette::Base).lightness() < 128;
        // 4.5:1 or more against the plot's ground in either theme.
        const QColor colour = dark ? QColor(255, 160, 60) : QColor(180, 80, 0);
        StyleAxis(*plot.yAxis2, palette);
        plot.yAxis2->setLabel(QCoreApplication::translate("ConstrainedOptima", "\u03b7 [%]"));
        plot.yAxis2->setLabelColor(colour);
        plot.yAxis2->setRange(0.0, 100.0);
        // Bound to the right axis, whose fixed 0 to 100 keeps the percentages independent of the
        // power scale on the left.
        curve = plot.addGraph(plot.xAxis, plot.yAxis2);
        curve->setName(name);
        curve->setPen(QPen(colour, 1.5, Qt::DashLine));
        curve->setAntialiased(true);
        mark = plot.addGraph(plot.xAxis, plot.yAxis2);
        mark->setName(name + QStringLiteral(" max"));
        mark->setLineStyle(QCPGraph::lsNone);
        mark->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, 1.5),
                                              palette.brush(QPalette::Base), 8));
        label = NewLabel(plot, "EfficiencyLabel", Qt::AlignLeft | Qt::AlignTop);
        label->position->setAxes(plot.xAxis, plot.yAxis2);
        label->setColor(colour);
    }
    plot.yAxis2->setVisible(true);
    const QCPRange range = plot.xAxis->range();
    QVector<double> keys, values;
    for (int n = 0; n < kSamples; ++n) {
        const double key = range.lower + (n + 0.5) / kSamples * range.size();
        // Keys without an efficiency are left out. With Re = 50 and RL = 150 the value is 0.75,
        // plotted as 75.
        if (const auto eta = optimum::Efficiency(Re, keyLine.At(key).RL)) {
            keys << key;
            values << *eta * 100.0;
        }
    }
    curve->setData(keys, values, true);
    mark->data()->clear();
    const bool inView = markKey && range.contains(*markKey);
    // Empty if the mark is missing, out of view or has no efficiency; the old point is already
    // cleared and the label is then hidden.
    const auto at = inView ? optimum::Efficiency(Re, keyLine.At(*markKey).RL) : std::nullopt;
    if (at) {
        mark->addData(*markKey, *at * 100.0);
        label->position->setCoords(*markKey, *at * 100.0);
        label->setText(QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %")
                           .arg(ShortText(*at * 100.0)));
    }
    label->setVisible(at.has_value());
    // Comes after the label has its text, place and visibility.
    PlaceSectionLabels(plot);
    // Queued replots merge, so one asked for just before by ShowLocusSection costs no second
    // drawing.
    plot.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace potmax
