/*
 * Puts the lesson about constrained loads on the power map and on its section. The constructor
 * adds a plot layer, three point graphs and the controls, then restores the saved choices. A
 * change of the controls is saved and announced by ChoiceChanged; the drawing itself is done by
 * ShowOnMap and ShowOnSection, which work everything out again from the circuit and the current
 * choice. The optimum's graph doubles as the store of its position, which OptimumOnMap reads back.
 */
#include "ui/map/LessonOverlay.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QSettings>
#include <QToolTip>
#include <algorithm>

#include "core/map/GridLoads.h"
#include "core/map/LocusSpan.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/map/ConstraintLayer.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/LocusSection.h"
#include "ui/map/PlotMapping.h"

namespace potmax {

namespace {

const QString kConstraintKey = QStringLiteral("MappaDellaPotenza/vincolo");
const QString kEfficiencyKey = QStringLiteral("MappaDellaPotenza/lineeDiRendimento");

// The constrained optimum as a white diamond between black edges: like the
// theoretical optimum's ring it reads on every colour and on the legend.
QCPScatterStyle OptimumDiamond(double size) {
    QPainterPath diamond;
    // With the odd-even rule the inner diamond is a hole, so only the band between the two
    // outlines is filled white and the map shows through the middle.
    diamond.setFillRule(Qt::OddEvenFill);
    diamond.addPolygon(QPolygonF{{0, -4}, {4, 0}, {0, 4}, {-4, 0}, {0, -4}});
    diamond.addPolygon(QPolygonF{{0, -2.6}, {2.6, 0}, {0, 2.6}, {-2.6, 0}, {0, -2.6}});
    QPen edge(QColor(0, 0, 0), 1.0);
    // QCustomPlot scales a custom path by size / 6, so at size 18 the tip at 4 lands 12 pixels
    // from the centre. A cosmetic pen keeps its width of 1 instead of growing threefold.
    edge.setCosmetic(true);
    return QCPScatterStyle(diamond, edge, QColor(255, 255, 255), size);
}

QCPGraph* AddPoints(QCustomPlot* plot, const QString& name, const QCPScatterStyle& style) {
    QCPGraph* g = plot->addGraph();
    g->setName(name);
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(style);
    g->setAntialiasedScatters(false);
    g->setSelectable(QCP::stNone);
    // addGraph enters a new graph in the legend by default. It is taken out here, and InLegend
    // brings it back once there is something to show.
    g->removeFromLegend();
    return g;
}

// Can be called repeatedly with the same value: QCustomPlot neither adds a second entry for a
// graph nor minds removing an absent one.
void InLegend(QCPGraph* graph, bool shown) {
    if (shown)
        graph->addToLegend();
    else
        graph->removeFromLegend();
}

} // namespace

LessonOverlay::LessonOverlay(QCustomPlot* map, MapLayer* under, QObject* parent) :
    QObject(parent), map_(map) {
    // The new layer is placed relative to the one named "map", which therefore has to be there
    // before this object is built.
    map_->addLayer(QStringLiteral("lesson"), map_->layer(QStringLiteral("map")),
                   QCustomPlot::limAbove);
    layer_ = new ConstraintLayer(map_, map_->axisRect(), under);
    layer_->setLayer(QStringLiteral("lesson"));

    // The dots under the markers, the ring round the grid's pick among them.
    // The dots are drawn by the lesson's layer; the graph holds the legend's entry.
    dots_ =
        AddPoints(map_, QCoreApplication::translate("ConstrainedOptima", "Carichi della griglia"),
                  ConstraintLayer::DotStyle());
    ring_ =
        AddPoints(map_, QCoreApplication::translate("ConstrainedOptima", "Scelta della griglia"),
                  QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(230, 30, 30), 2.0),
                                  Qt::NoBrush, 15));
    dots_->setLayer(QStringLiteral("lesson"));
    ring_->setLayer(QStringLiteral("lesson"));
    optimum_ =
        AddPoints(map_, QCoreApplication::translate("ConstrainedOptima", "Ottimo con vincolo"),
                  OptimumDiamond(18));

    // Created without a parent, so it belongs to no other widget until it is placed in one.
    controls_ = new QWidget;
    controls_->setObjectName(QStringLiteral("LessonControls"));
    choice_ = new QComboBox;
    choice_->setObjectName(QStringLiteral("ConstraintChoice"));
    choice_->setAccessibleName(QCoreApplication::translate("ConstrainedOptima", "Vincolo"));
    // Each entry carries its stored number as data. Settings use that number and not the position
    // in the list, so the order of the cases may change without altering a saved choice.
    for (const optimum::ConstraintCase* c : optimum::Cases())
        choice_->addItem(ConstraintName(c->constraint), c->stored);
    efficiency_ =
        new QCheckBox(QCoreApplication::translate("ConstrainedOptima", "Linee di rendimento"));
    efficiency_->setObjectName(QStringLiteral("EfficiencyLines"));
    efficiency_->setAccessibleName(
        QCoreApplication::translate("ConstrainedOptima", "Linee di rendimento"));
    auto* form = new QFormLayout(controls_);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QCoreApplication::translate("ConstrainedOptima", "Vincolo:"), choice_);
    form->addRow(efficiency_);

    QSettings settings;
    // findData gives -1 for a number no entry has, and max turns that into the first entry.
    choice_->setCurrentIndex(
        std::max(0, choice_->findData(settings.value(kConstraintKey, 0).toInt())));
    efficiency_->setChecked(settings.value(kEfficiencyKey, false).toBool());
    // Connected only after the choices are restored; otherwise restoring them would write the
    // settings again and emit ChoiceChanged during construction.
    connect(choice_, &QComboBox::currentIndexChanged, this, &LessonOverlay::SaveChoices);
    connect(efficiency_, &QCheckBox::toggled, this, &LessonOverlay::SaveChoices);
    connect(map_, &QCustomPlot::mouseMove, this, &LessonOverlay::PointerMoved);
}

optimum::Constraint LessonOverlay::Chosen() const {
    // A number that matches no constraint is treated as no constraint.
    return optimum::StoredConstraint(choice_->currentData().toInt())
        .value_or(optimum::Constraint::None);
}

// The graph holds one point at most, because ShowOnMap clears it before adding. It is empty
// without a constraint's locus or when that case has no optimum.
std::optional<QPointF> LessonOverlay::OptimumOnMap() const {
    if (optimum_->data()->isEmpty())
        return std::nullopt;
    const auto point = optimum_->data()->constBegin();
    return QPointF(point->key, point->value);
}

// The settings are written before the signal, so whoever receives it finds the new values there.
void LessonOverlay::SaveChoices() {
    QSettings settings;
    settings.setValue(kConstraintKey, choice_->currentData().toInt());
    settings.setValue(kEfficiencyKey, efficiency_->isChecked());
    emit ChoiceChanged();
}

// Rebuilds all the lesson shows on the map. The line is cut to the view of this moment, so a
// change of the axes' ranges needs another call.
void LessonOverlay::ShowOnMap(const Circuit& c, const std::optional<GridRun>& run) {
    const map::MapArea view = MapMappingOf(*map_).area;
    LessonScene scene;
    const optimum::Constraint chosen = Chosen();
    optimum_->data()->clear();
    if (const auto locus = optimum::CaseOf(chosen).locus(c.load)) {
        if (const auto span = map::VisibleSpan(*locus, view)) {
            const Load a = locus->At(span->from), b = locus->At(span->to);
            scene.locus = LessonScene::Segment{{a.RL, a.XL}, {b.RL, b.XL}};
        }
        // Computed whether or not a part of the line is visible: the optimum may lie outside the
        // view and still be kept for OptimumOnMap.
        const optimum::Optimum o = optimum::OptimumOf(chosen, c.generator, c.load);
        if (o.Exists())
            optimum_->addData(o.load.RL, o.load.XL);
    }
    optimum_->setName(QCoreApplication::translate("ConstrainedOptima", "Ottimo con vincolo (%1)")
                          .arg(ConstraintName(chosen)));
    InLegend(optimum_, chosen != optimum::Constraint::None);
    const double Re = c.generator.Re;
    if (efficiency_->isChecked() && Re > 0.0)
        for (int percent : {50, 75, 90})
            scene.efficiency.push_back({optimum::EfficiencyResistance(Re, percent), percent});
    // The three lines are added together or not at all, so a list that is not empty has the
    // entries 0, 1 and 2 read below. Without lines the description is emptied, to drop the figures
    // of an earlier circuit.
    efficiency_->setAccessibleDescription(
        scene.efficiency.empty()
            ? QString()
            : QCoreApplication::translate(
                  "ConstrainedOptima",
                  "\u03b7 = 50 % a RL = %1 \u03a9, 75 % a %2 \u03a9, 90 % a %3 \u03a9")
                  .arg(ShortText(scene.efficiency[0].RL), ShortText(scene.efficiency[1].RL),
                       ShortText(scene.efficiency[2].RL)));

    ring_->data()->clear();
    // The grid's loads and pick are shown only for the circuit they were computed from.
    // GridOfCircuit is reached only when there is a run to pass.
    const bool own = run && GridOfCircuit(*run, c);
    if (own) {
        const map::GridLoadSet set = map::GridLoads(*run);
        for (const Load& p : set.loads)
            scene.gridLoads.emplace_back(p.RL, p.XL);
        // Without dots there is no ring either, since it marks one of them.
        if (!set.loads.empty())
            ring_->addData(set.optimum.RL, set.optimum.XL);
    }
    // Must come before SetScene, which takes the scene by move and leaves its list of loads
    // unusable here.
    InLegend(dots_, !scene.gridLoads.empty());
    layer_->SetScene(std::move(scene));
    dotsTip_ = DotsTip(c, run);
}

QString LessonOverlay::DotsTip(const Circuit& c, const std::optional<GridRun>& run) {
    return GridDotsTip(run, run && GridOfCircuit(*run, c));
}

// Brings the section in line with the choice: power along the constraint's line, or the plain
// P(RL) without one. The efficiency curve is then drawn along the same line as the power, so both
// share one horizontal axis.
void LessonOverlay::ShowOnSection(const Circuit& c) {
    if (!section_)
        return;
    const optimum::Constraint chosen = Chosen();
    const double Re = c.generator.Re;
    // The free optimum's RL, where P(RL) has its maximum.
    const std::optional<double> free =
        optimum::TheoreticalMaximum(c.generator) ? std::optional<double>(Re) : std::nullopt;
    // P(RL) runs along XL = -Xe, its key RL itself.
    const optimum::Locus alongRL{{0.0, -c.generator.Xe}, {1.0, 0.0}};
    std::optional<optimum::Locus> keyLine;
    // Where the optimum is marked on the section's axis. It is Re for the plain curve, the
    // optimum's parameter along a constraint's line, and empty when that line has no optimum.
    std::optional<double> markKey = free;
    if (chosen != optimum::Constraint::None) {
        const map::MapArea view = MapMappingOf(*map_).area;
        keyLine = ShowLocusSection(*section_, c, chosen, view);
        const optimum::Optimum o = optimum::OptimumOf(chosen, c.generator, c.load);
        // Emptied first, so that a line without an optimum does not inherit the mark of the free
        // one.
        markKey.reset();
        if (o.Exists() && keyLine)
            markKey = keyLine->ParameterOf(o.load);
        if (!keyLine) // no line: P(RL) stays, with its own maximum
            markKey = free;
    } else {
        HideLocusSection(*section_);
    }
    // Comes last, because it needs the line that ShowLocusSection really used; without one it
    // falls back to the line of P(RL).
    ShowEfficiency(*section_, Re, keyLine.value_or(alongRL), markKey);
}

void LessonOverlay::PointerMoved(QMouseEvent* event) {
    // QCustomPlot has no tooltips of its own: the legend's is told here.
    const QPoint at = event->position().toPoint();
    // selectTest gives a negative distance when the pointer is off the legend. The tip is the one
    // ShowOnMap stored last, and it appears over the whole legend, not just the dots' entry.
    if (map_->legend->visible() && map_->legend->selectTest(at, false) >= 0)
        QToolTip::showText(map_->mapToGlobal(at), dotsTip_, map_);
}

} // namespace potmax
