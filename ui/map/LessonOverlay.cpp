/*
 * Draws the lesson's extras on the map and reshapes the first section to match the chosen
 * constraint. A change of either control is written to the settings and announced by
 * ChoiceChanged; the drawing itself waits for ShowOnMap and ShowOnSection. ShowOnMap collects
 * lines and dots in a LessonScene for the ConstraintLayer, while the optimum and the grid's pick
 * are single points in graphs of the plot. The visible area is read from the map's axes, so their
 * ranges must be set before either call.
 */
#include "ui/map/LessonOverlay.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QSettings>
#include <QToolTip>

#include "core/map/GridLoads.h"
#include "core/map/MapFigures.h"
#include "ui/common/NumberText.h"
#include "ui/map/ConstraintLayer.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/LocusSection.h"

namespace potmax {

namespace {

const QString kConstraintKey = QStringLiteral("MappaDellaPotenza/vincolo");
const QString kEfficiencyKey = QStringLiteral("MappaDellaPotenza/lineeDiRendimento");

// The constrained optimum as a white diamond between black edges: like the
// theoretical optimum's ring it reads on every colour and on the legend.
QCPScatterStyle OptimumDiamond(double size) {
    QPainterPath diamond;
    // With odd-even filling the inner diamond becomes a hole: white covers only the band between
    // the two outlines and the map shows through the middle. QCustomPlot scales a custom path by
    // size / 6, so size 18 puts the tips 12 pixels from the centre.
    diamond.setFillRule(Qt::OddEvenFill);
    diamond.addPolygon(QPolygonF{{0, -4}, {4, 0}, {0, 4}, {-4, 0}, {0, -4}});
    diamond.addPolygon(QPolygonF{{0, -2.6}, {2.6, 0}, {0, 2.6}, {-2.6, 0}, {0, -2.6}});
    QPen edge(QColor(0, 0, 0), 1.0);
    // Without this the edge would be scaled with the path, three times as thick at size 18.
    edge.setCosmetic(true);
    return QCPScatterStyle(diamond, edge, QColor(255, 255, 255), size);
}

// A graph of loose points that starts outside the legend; InLegend adds it when there is something
// to explain.
QCPGraph* AddPoints(QCustomPlot* plot, const QString& name, const QCPScatterStyle& style) {
    QCPGraph* g = plot->addGraph();
    g->setName(name);
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(style);
    g->setAntialiasedScatters(false);
    g->setSelectable(QCP::stNone);
    g->removeFromLegend();
    return g;
}

// Either call does nothing when the graph is already in the wanted state, so ShowOnMap can repeat
// it on each redraw.
void InLegend(QCPGraph* graph, bool shown) {
    if (shown)
        graph->addToLegend();
    else
        graph->removeFromLegend();
}

} // namespace

LessonOverlay::LessonOverlay(QCustomPlot* map, MapLayer* under, QObject* parent) :
    QObject(parent), map_(map) {
    // Directly above the map's layer, so that the lines and dots lie over the colours.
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
    // Unlike the dots and the ring, this marker stays on the layer that was current when the graph
    // was added.
    optimum_ =
        AddPoints(map_, QCoreApplication::translate("ConstrainedOptima", "Ottimo con vincolo"),
                  OptimumDiamond(18));

    // Made without a parent: the widget whose layout takes it in becomes its owner.
    controls_ = new QWidget;
    controls_->setObjectName(QStringLiteral("LessonControls"));
    choice_ = new QComboBox;
    choice_->setObjectName(QStringLiteral("ConstraintChoice"));
    choice_->setAccessibleName(QCoreApplication::translate("ConstrainedOptima", "Vincolo"));
    // An item's index must equal its enum value, because Chosen() casts one to the other and the
    // settings store the index.
    for (auto c : {map::Constraint::None, map::Constraint::FixedReactance,
                   map::Constraint::Resistive, map::Constraint::FixedAngle})
        choice_->addItem(ConstraintName(c));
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
    // A stored index outside the list falls back to 0: with four items, -1 and 4 both give the
    // first.
    const int stored = settings.value(kConstraintKey, 0).toInt();
    choice_->setCurrentIndex(stored >= 0 && stored < choice_->count() ? stored : 0);
    efficiency_->setChecked(settings.value(kEfficiencyKey, false).toBool());
    // Connected only after the stored values are in place, so restoring them neither writes the
    // settings nor emits ChoiceChanged.
    connect(choice_, &QComboBox::currentIndexChanged, this, &LessonOverlay::SaveChoices);
    connect(efficiency_, &QCheckBox::toggled, this, &LessonOverlay::SaveChoices);
    connect(map_, &QCustomPlot::mouseMove, this,
            [this](QMouseEvent* event) { PointerMoved(event->position().toPoint()); });
}

map::Constraint LessonOverlay::Chosen() const {
    return static_cast<map::Constraint>(choice_->currentIndex());
}

// Reads the point back from the graph, so it answers for the last ShowOnMap. The point can lie
// outside the visible area, since it is added without a check against the view.
std::optional<QPointF> LessonOverlay::OptimumOnMap() const {
    if (optimum_->data()->isEmpty())
        return std::nullopt;
    const auto point = optimum_->data()->constBegin();
    return QPointF(point->key, point->value);
}

void LessonOverlay::SaveChoices() {
    QSettings settings;
    // Both values are written whichever control changed, and before the signal, so that a slot
    // reading the settings finds the new ones.
    settings.setValue(kConstraintKey, choice_->currentIndex());
    settings.setValue(kEfficiencyKey, efficiency_->isChecked());
    emit ChoiceChanged();
}

void LessonOverlay::ShowOnMap(const LiveCircuit& c, const std::optional<GridRun>& run) {
    const map::MapCircuit circuit{c.E, c.Re, c.Xe};
    const map::MapArea view{map_->xAxis->range().lower, map_->xAxis->range().upper,
                            map_->yAxis->range().lower, map_->yAxis->range().upper};
    LessonScene scene;
    const map::Constraint chosen = Chosen();
    // Emptied first: with no constraint, or a case without an optimum, the previous marker must
    // not stay.
    optimum_->data()->clear();
    if (const auto locus = map::LocusOf(chosen, c.RL, c.XL)) {
        if (const auto span = map::VisibleSpan(*locus, view)) {
            // The locus is straight, so the two ends of its visible span are enough to draw it.
            const LoadPoint a = locus->At(span->from), b = locus->At(span->to);
            scene.locus = LessonScene::Segment{{a.RL, a.XL}, {b.RL, b.XL}};
        }
        const map::ConstrainedOptimum o = map::ConstrainedOptimumOf(chosen, circuit, c.RL, c.XL);
        if (o.Exists())
            optimum_->addData(o.load.RL, o.load.XL);
    }
    optimum_->setName(QCoreApplication::translate("ConstrainedOptima", "Ottimo con vincolo (%1)")
                          .arg(ConstraintName(chosen)));
    // The entry depends on the choice alone: it stays in the legend even when the case has no
    // optimum to mark.
    InLegend(optimum_, chosen != map::Constraint::None);
    // Efficiency is RL / (Re + RL), so with Re = 10 the lines fall at RL = 10, 30 and 90. With Re
    // = 0 it would be 100 % at each positive RL and no such lines exist.
    if (efficiency_->isChecked() && c.Re > 0.0)
        for (int percent : {50, 75, 90})
            scene.efficiency.push_back({map::EfficiencyResistance(c.Re, percent), percent});
    // The vector holds either no entries or exactly three in the order 50, 75, 90, which is what
    // the fixed indexes below rely on.
    efficiency_->setAccessibleDescription(
        scene.efficiency.empty()
            ? QString()
            : QCoreApplication::translate(
                  "ConstrainedOptima",
                  "\u03b7 = 50 % a RL = %1 \u03a9, 75 % a %2 \u03a9, 90 % a %3 \u03a9")
                  .arg(ShortText(scene.efficiency[0].RL), ShortText(scene.efficiency[1].RL),
                       ShortText(scene.efficiency[2].RL)));

    ring_->data()->clear();
    // A run of another circuit is left out, as its loads and its pick would not belong to the map
    // shown.
    const bool own = run && map::RunOfCircuit(*run, c.E, c.Re, c.Xe, c.k);
    if (own) {
        const map::GridLoadSet set = map::GridLoads(*run);
        for (const LoadPoint& p : set.loads)
            scene.gridLoads.emplace_back(p.RL, p.XL);
        if (!set.loads.empty())
            ring_->addData(set.optimum.RL, set.optimum.XL);
    }
    InLegend(dots_, !scene.gridLoads.empty());
    // The scene is moved away here, so the legend's check of gridLoads has to come before.
    layer_->SetScene(std::move(scene));
    dotsTip_ = DotsTip(c, run);
}

QString LessonOverlay::DotsTip(const LiveCircuit& c, const std::optional<GridRun>& run) {
    // An empty run is tested before it is dereferenced, and GridDotsTip then gets false.
    return GridDotsTip(run, run && map::RunOfCircuit(*run, c.E, c.Re, c.Xe, c.k));
}

void LessonOverlay::ShowOnSection(const LiveCircuit& c) {
    if (!section_)
        return;
    const map::MapCircuit circuit{c.E, c.Re, c.Xe};
    const map::Constraint chosen = Chosen();
    // The free optimum's RL, where P(RL) has its maximum.
    const std::optional<double> free =
        map::TheoreticalMaximum(circuit) ? std::optional<double>(c.Re) : std::nullopt;
    // The defaults describe P(RL): a key is RL itself, and the mark sits at the free optimum if
    // there is one.
    std::optional<double> rlPerKey = 1.0, markKey = free;
    if (chosen != map::Constraint::None) {
        const map::MapArea view{map_->xAxis->range().lower, map_->xAxis->range().upper,
                                map_->yAxis->range().lower, map_->yAxis->range().upper};
        // Must run before ShowEfficiency, which samples the x range that this call sets.
        rlPerKey = ShowLocusSection(*section_, circuit, chosen, c.RL, c.XL, view);
        const map::ConstrainedOptimum o = map::ConstrainedOptimumOf(chosen, circuit, c.RL, c.XL);
        markKey.reset();
        // The mark has to be in the section's own key: on the ray an optimum at 3 + j4 is marked
        // at |ZL| = 5, on the other lines at its RL.
        if (o.Exists())
            markKey = chosen == map::Constraint::FixedAngle ? std::hypot(o.load.RL, o.load.XL)
                                                            : o.load.RL;
        if (!rlPerKey) { // no line: P(RL) stays, with its own maximum
            rlPerKey = 1.0;
            markKey = free;
        }
    } else {
        HideLocusSection(*section_);
    }
    // The factor has a value on each path here: 1 without a constraint, the locus's own, or 1
    // again after the fallback.
    ShowEfficiency(*section_, c.Re, *rlPerKey, markKey);
}

// selectTest gives a negative distance when the pointer is off the legend. Until the first
// ShowOnMap the text is empty, and QToolTip shows nothing for an empty text.
void LessonOverlay::PointerMoved(const QPoint& at) {
    // QCustomPlot has no tooltips of its own: the legend's is told here.
    if (map_->legend->visible() && map_->legend->selectTest(at, false) >= 0)
        QToolTip::showText(map_->mapToGlobal(at), dotsTip_, map_);
}

} // namespace potmax
