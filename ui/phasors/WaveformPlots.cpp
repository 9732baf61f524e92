#include "ui/phasors/WaveformPlots.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <algorithm>

#include "core/map/AxisTop.h"
#include "ui/map/PlotStyle.h"
#include "ui/phasors/PhasorStyle.h"

namespace potmax {

namespace {

using phasors::PhasorKind;

// Graph indices, in the order they are added.
enum VoltageGraph { kE, kVL, kI, kVLOptimum, kIOptimum };
// kEIBack is 3, so the fourth AddCurve call in NewPowerPlot has to be the shaded curve; a new
// graph must go in at the same place in both.
enum PowerGraph { kP, kMeanP, kEI, kEIBack, kPOptimum, kMeanPOptimum, kEIOptimum };

QCPAxisRect* OptimumRect(const QCustomPlot& plot) {
    return plot.findChild<QCPAxisRect*>(QStringLiteral("OptimumCurves"));
}

// The second set of axes in the layout, under the first, or out of it.
void ShowOptimumRect(QCustomPlot& plot, bool shown) {
    QCPAxisRect* second = OptimumRect(plot);
    QCPLayoutGrid* grid = plot.plotLayout();
    const bool laidOut = grid->rowCount() == 3;
    // As it is: nothing to lay out again.
    if (laidOut == shown && second->visible() == shown)
        return;
    if (shown && !laidOut) {
        grid->insertRow(1);
        grid->addElement(1, 0, second);
    } else if (!shown && laidOut) {
        grid->take(second);
        grid->simplify();
    }
    grid->setRowStretchFactor(0, 1);
    if (shown)
        grid->setRowStretchFactor(1, 1);
    grid->setRowStretchFactor(grid->rowCount() - 1, 0.001);
    // Out of the layout its axes would still be drawn where it last was.
    second->setVisible(shown);
    for (QCPAxis* axis : second->axes()) {
        const bool used = axis->axisType() != QCPAxis::atTop &&
                          (axis->axisType() != QCPAxis::atRight || !axis->label().isEmpty());
        axis->setVisible(shown && used);
        axis->grid()->setVisible(shown && used && axis->axisType() != QCPAxis::atRight);
    }
}

QCustomPlot* NewCurvePlot(const QPalette& palette) {
    auto* plot = new QCustomPlot;
    StylePlot(*plot, palette);
    // Line segments in place of one stroked path: a redraw on every keystroke.
    plot->setPlottingHint(QCP::phFastPolylines, true);
    // Fixed, not the legend's: the window's smallest size is the same before
    // and after it is first laid out, and fits a screen of 800 pixels.
    plot->setMinimumSize(240, 170);
    plot->xAxis->setLabel(QStringLiteral("\u03c9t [\u00b0]"));
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(90.0);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot->xAxis->setTicker(ticker);
    plot->xAxis->setRange(0.0, 360.0 * kPeriods);
    // The legend in a row of its own under the curves, so that it hides none.
    plot->legend->setVisible(true);
    StyleLegend(*plot->legend, palette);
    plot->plotLayout()->addElement(1, 0, plot->legend);
    plot->plotLayout()->setRowStretchFactor(1, 0.001);
    plot->legend->setFillOrder(QCPLegend::foColumnsFirst);
    plot->legend->setWrap(3);
    plot->legend->setIconSize(24, 10);
    // The conjugate load's curves on axes of their own, under the load's,
    // put in the layout only while they are compared: neither set of curves
    // is flattened by the other's scale.
    auto* second = new QCPAxisRect(plot);
    second->setObjectName(QStringLiteral("OptimumCurves"));
    StyleAxis(*second->axis(QCPAxis::atBottom), palette);
    StyleAxis(*second->axis(QCPAxis::atLeft), palette);
    second->axis(QCPAxis::atBottom)->setLabel(plot->xAxis->label());
    second->axis(QCPAxis::atBottom)->setTicker(ticker);
    second->axis(QCPAxis::atBottom)->setRange(0.0, 360.0 * kPeriods);
    second->setRangeZoom(Qt::Orientations());
    second->setRangeDrag(Qt::Orientations());
    auto* margins = new QCPMarginGroup(plot);
    plot->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    second->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    ShowOptimumRect(*plot, false); // not laid out until compared
    return plot;
}

QCPGraph* AddCurve(QCustomPlot* plot, QCPAxis* valueAxis, const QString& name, const QColor& colour,
                   bool optimum) {
    QCPGraph* g = plot->addGraph(
        optimum ? OptimumRect(*plot)->axis(QCPAxis::atBottom) : plot->xAxis, valueAxis);
    g->setName(name);
    // The conjugate load's thinner in its washed hue; solid, as a dashed
    // stroke along hundreds of points would cost most of a frame.
    QPen pen(colour, optimum ? 1.3 : 2.0);
    if (optimum)
        g->removeFromLegend(); // until the comparison is asked for
    g->setPen(pen);
    g->setAntialiased(true);
    g->setSelectable(QCP::stNone);
    return g;
}

// QCustomPlot takes QVector, so the samples are copied and the caller's vectors need not outlive
// the call.
QVector<double> Of(const std::vector<double>& v) { return QVector<double>(v.begin(), v.end()); }

// The true says that the keys are already in ascending order, which spares a sort; unsorted keys
// would draw wrongly. Adding a graph that is already in the legend does nothing, so repeated calls
// are harmless.
void Show(QCPGraph* g, const std::vector<double>& keys, const std::vector<double>& values) {
    g->setData(Of(keys), Of(values), true);
    g->setVisible(true);
    g->addToLegend();
}

void Hide(QCPGraph* g) {
    g->data()->clear();
    g->setVisible(false);
    g->removeFromLegend();
}

// Null entries are skipped, so callers can pass the optimum's curves whether or not there are any.
double Top(std::initializer_list<const std::vector<double>*> curves) {
    double top = 0.0;
    for (const auto* c : curves)
        if (c)
            top = std::max(top, phasors::Peak(*c));
    return top;
}

// The ends of the axes at round values (map::AxisTop): a drag of the load
// changes the curves a little at each step, and the axes keep still.
QCPRange Symmetric(double top, double room = 1.1) {
    const double end = map::AxisTop(room * top);
    return top > 0.0 ? QCPRange(-end, end) : QCPRange(-1.0, 1.0);
}

// The current's axis a little wider than the voltages': a current in phase
// with E stays in sight beside it instead of covering it.
constexpr double kCurrentRoom = 1.35;

QCPRange Around(double lowest, double highest) {
    if (!(highest > lowest))
        return QCPRange(lowest - 1.0, highest + 1.0);
    const double margin = 0.08 * (highest - lowest);
    const double lower = lowest - margin, upper = highest + margin;
    return QCPRange(lower < 0.0 ? -map::AxisTop(-lower) : lower,
                    upper > 0.0 ? map::AxisTop(upper) : upper);
}

// Only widens the two bounds, so the caller chooses where they start and can collect several
// curves in them.
void Extremes(const std::vector<double>& v, double& lowest, double& highest) {
    for (double x : v) {
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
}

// The power axis from the lowest to the highest of a set's curves, 0 in it.
QCPRange PowerRange(const phasors::Waveforms& w) {
    double lowest = 0.0, highest = 0.0;
    Extremes(w.p, lowest, highest);
    Extremes(w.eI, lowest, highest);
    return Around(lowest, highest);
}

// Each set on its own axes: the load's voltages with E, the conjugate load's alone.
QCPRange LoadVoltages(const phasors::Waveforms& w) { return Symmetric(Top({&w.e, &w.vL})); }
QCPRange OptimumVoltages(const phasors::Waveforms& o) { return Symmetric(Top({&o.vL})); }
QCPRange Currents(const phasors::Waveforms& w) { return Symmetric(Top({&w.i}), kCurrentRoom); }

// An axis silently keeps its old range when given one that is infinite, too wide or too narrow, so
// the ranges are tested beforehand.
bool Valid(const QCPRange& r) { return QCPRange::validRange(r); }

} // namespace

QCustomPlot* NewVoltagePlot(const QPalette& palette) {
    QCustomPlot* plot = NewCurvePlot(palette);
    plot->yAxis->setLabel(QCoreApplication::translate("WaveformPlots", "tensione [V]"));
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setLabel(QCoreApplication::translate("WaveformPlots", "corrente [A]"));
    AddCurve(plot, plot->yAxis, QStringLiteral("e(t)"), PhasorColour(PhasorKind::E, palette),
             false);
    AddCurve(plot, plot->yAxis, QStringLiteral("vL(t)"), PhasorColour(PhasorKind::VL, palette),
             false);
    AddCurve(plot, plot->yAxis2, QCoreApplication::translate("WaveformPlots", "i(t), asse destro"),
             PhasorColour(PhasorKind::I, palette), false);
    QCPAxisRect* second = OptimumRect(*plot);
    QCPAxis* voltage = second->axis(QCPAxis::atLeft);
    QCPAxis* current = second->axis(QCPAxis::atRight);
    current->setVisible(true);
    StyleAxis(*current, palette);
    voltage->setLabel(QCoreApplication::translate("WaveformPlots", "tensione, ottimo [V]"));
    current->setLabel(QCoreApplication::translate("WaveformPlots", "corrente, ottimo [A]"));
    AddCurve(plot, voltage, QCoreApplication::translate("WaveformPlots", "vL(t) ottimo"),
             PhasorColour(PhasorKind::VL, palette, true), true);
    AddCurve(plot, current, QCoreApplication::translate("WaveformPlots", "i(t) ottimo"),
             PhasorColour(PhasorKind::I, palette, true), true);
    return plot;
}

QCustomPlot* NewPowerPlot(const QPalette& palette) {
    QCustomPlot* plot = NewCurvePlot(palette);
    plot->yAxis->setLabel(QCoreApplication::translate("WaveformPlots", "potenza [W]"));
    AddCurve(plot, plot->yAxis, QStringLiteral("p(t)"), LoadPowerColour(palette), false);
    QCPGraph* mean =
        AddCurve(plot, plot->yAxis, QCoreApplication::translate("WaveformPlots", "P (media)"),
                 LoadPowerColour(palette), false);
    mean->setPen(QPen(LoadPowerColour(palette), 1.5, Qt::DashLine));
    AddCurve(plot, plot->yAxis, QStringLiteral("e(t)\u00b7i(t)"), GeneratorPowerColour(palette),
             false);
    // Below zero the generator takes energy back: shaded down to the axis.
    QCPGraph* back = AddCurve(plot, plot->yAxis,
                              QCoreApplication::translate("WaveformPlots", "energia restituita"),
                              GeneratorPowerColour(palette), false);
    back->setPen(Qt::NoPen);
    back->setBrush(EnergyBackShade(palette));
    QCPAxis* power = OptimumRect(*plot)->axis(QCPAxis::atLeft);
    power->setLabel(QCoreApplication::translate("WaveformPlots", "potenza, ottimo [W]"));
    AddCurve(plot, power, QCoreApplication::translate("WaveformPlots", "p(t) ottimo"),
             LoadPowerColour(palette, true), true);
    AddCurve(plot, power, QCoreApplication::translate("WaveformPlots", "P ottimo"),
             LoadPowerColour(palette, true), true)
        ->setPen(QPen(LoadPowerColour(palette, true), 1.2, Qt::DotLine));
    AddCurve(plot, power, QCoreApplication::translate("WaveformPlots", "e(t)\u00b7i(t) ottimo"),
             GeneratorPowerColour(palette, true), true);
    plot->axisRect()->setRangeZoom(Qt::Orientations());
    return plot;
}

bool FitsOnAxes(const CurveSet& load, const CurveSet& optimum) {
    const phasors::Waveforms& w = *load.curves;
    const phasors::Waveforms* o = optimum.curves;
    return Valid(LoadVoltages(w)) && Valid(Currents(w)) && Valid(PowerRange(w)) &&
           (!o || (Valid(OptimumVoltages(*o)) && Valid(Currents(*o)) && Valid(PowerRange(*o))));
}

void ShowVoltageCurves(QCustomPlot& plot, const CurveSet& load, const CurveSet& optimum) {
    const phasors::Waveforms& w = *load.curves;
    const phasors::Waveforms* o = optimum.curves;
    Show(plot.graph(kE), w.wtDegrees, w.e);
    Show(plot.graph(kVL), w.wtDegrees, w.vL);
    Show(plot.graph(kI), w.wtDegrees, w.i);
    if (o) {
        Show(plot.graph(kVLOptimum), o->wtDegrees, o->vL);
        Show(plot.graph(kIOptimum), o->wtDegrees, o->i);
    } else {
        Hide(plot.graph(kVLOptimum));
        Hide(plot.graph(kIOptimum));
    }
    plot.yAxis->setRange(LoadVoltages(w));
    plot.yAxis2->setRange(Currents(w));
    ShowOptimumRect(plot, o != nullptr);
    if (o) {
        OptimumRect(plot)->axis(QCPAxis::atLeft)->setRange(OptimumVoltages(*o));
        OptimumRect(plot)->axis(QCPAxis::atRight)->setRange(Currents(*o));
    }
    plot.replot(QCustomPlot::rpQueuedReplot);
}

void ShowPowerCurves(QCustomPlot& plot, const CurveSet& load, const CurveSet& optimum) {
    const phasors::Waveforms& w = *load.curves;
    const std::vector<double> ends = {w.wtDegrees.front(), w.wtDegrees.back()};
    Show(plot.graph(kP), w.wtDegrees, w.p);
    Show(plot.graph(kMeanP), ends, {load.phasors->P, load.phasors->P});
    Show(plot.graph(kEI), w.wtDegrees, w.eI);
    std::vector<double> back(w.eI.size());
    std::transform(w.eI.begin(), w.eI.end(), back.begin(),
                   [](double v) { return std::min(v, 0.0); });
    Show(plot.graph(kEIBack), w.wtDegrees, back);
    if (!std::any_of(back.begin(), back.end(), [](double v) { return v < 0.0; }))
        plot.graph(kEIBack)->removeFromLegend();
    if (optimum.curves) {
        const phasors::Waveforms& o = *optimum.curves;
        Show(plot.graph(kPOptimum), o.wtDegrees, o.p);
        Show(plot.graph(kMeanPOptimum), ends, {optimum.phasors->P, optimum.phasors->P});
        Show(plot.graph(kEIOptimum), o.wtDegrees, o.eI);
    } else {
        for (int g : {kPOptimum, kMeanPOptimum, kEIOptimum})
            Hide(plot.graph(g));
    }
    plot.yAxis->setRange(PowerRange(w));
    ShowOptimumRect(plot, optimum.curves != nullptr);
    if (optimum.curves)
        OptimumRect(plot)->axis(QCPAxis::atLeft)->setRange(PowerRange(*optimum.curves));
    plot.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace potmax
