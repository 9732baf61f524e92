#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

#include "core/Circuit.h"
#include "core/GridRun.h"
#include "core/optimum/Constraint.h"

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QCPGraph;
class QMouseEvent;
class QWidget;

namespace potmax {

class ConstraintLayer;
class MapLayer;

// The rest of the lesson on the map: the optimum under a chosen constraint
// (its line of loads, a fourth marker, P along the line in the first
// section), the efficiency (lines on the map, a curve beside P(RL)) and the
// loads of a small grid as dots. The choices are kept in the settings.
class LessonOverlay : public QObject {
    Q_OBJECT
public:
    LessonOverlay(QCustomPlot* map, MapLayer* under, QObject* parent);
    // The section that P along the constraint's line replaces.
    void SetSection(QCustomPlot* sectionRL) { section_ = sectionRL; }

    // "Vincolo" and "Linee di rendimento", for the side column.
    QWidget* Controls() const { return controls_; }
    optimum::Constraint Chosen() const;

    // The markers and lines for circuit c on the map's current view.
    void ShowOnMap(const Circuit& c, const std::optional<GridRun>& run);
    // The first section after the window drew P(RL) on it: P along the
    // chosen line of loads in its place, and the efficiency beside.
    void ShowOnSection(const Circuit& c);

    // Where the fourth marker is drawn, ohm; empty when it is not.
    std::optional<QPointF> OptimumOnMap() const;
    // Why the grid's loads are drawn on a map of c or not: the legend's tooltip.
    static QString DotsTip(const Circuit& c, const std::optional<GridRun>& run);

signals:
    void ChoiceChanged();

private:
    void SaveChoices();
    void PointerMoved(QMouseEvent* event);

    QCustomPlot* map_;
    QCustomPlot* section_ = nullptr;
    ConstraintLayer* layer_;
    QWidget* controls_;
    QComboBox* choice_;
    QCheckBox* efficiency_;
    QCPGraph* optimum_;
    QCPGraph* dots_;
    QCPGraph* ring_;
    QString dotsTip_;
};

} // namespace potmax
