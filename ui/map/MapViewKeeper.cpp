/*
 * Keeps one ViewState and the ranges of the plot's two axes in step, in both directions. Home
 * views, refits and wheel zooms are stored in view_ first and then written to the axes by
 * ShowView, while ranges changed on the axes themselves come back through AxisMoved. That order
 * matters: the rangeChanged signals raised by ShowView find their range already in view_ and stop
 * there, so GoHome and Refit emit no MovedByUser.
 */
#include "ui/map/MapViewKeeper.h"

#include <qcustomplot.h>

#include <QWheelEvent>

#include "ui/map/PlotMapping.h"

namespace potmax {

MapViewKeeper::MapViewKeeper(QCustomPlot& plot, QObject* parent) : QObject(parent), plot_(plot) {
    // The wheel zooms the view itself, not the axes: the load under the
    // pointer is kept, not recomputed from the pixels at every notch.
    plot_.installEventFilter(this);
    connect(plot_.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &MapViewKeeper::RLRangeChanged);
    connect(plot_.yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &MapViewKeeper::XLRangeChanged);
}

bool MapViewKeeper::GoHome(const Circuit& c, bool equalScale) {
    const QRect r = plot_.axisRect()->rect();
    const map::MapArea home = map::HomeArea(c, equalScale, r.width(), r.height());
    if (!map::Drawable(home)) {
        view_.set = false;
        return false;
    }
    view_ = {home, true, true, {}};
    ShowView();
    return true;
}

bool MapViewKeeper::Refit(const Circuit& c, bool equalScale) {
    const QRect r = plot_.axisRect()->rect();
    // Before the first layout the rect is empty, and there is no size to fit to.
    if (r.isEmpty())
        return false;
    const auto fitted = map::Refitted(view_, c, equalScale, MapMappingOf(plot_).box);
    if (!fitted)
        return false;
    view_.area = *fitted;
    ShowView();
    return true;
}

bool MapViewKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &plot_ || event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF at = wheel->position();
    // Qt reports 120 for one notch of a common wheel: a delta of -240 gives -2.0 notches, and
    // finer devices give fractions.
    if (view_.set && plot_.axisRect()->rect().contains(at.toPoint()))
        Zoom(FromQt(at), wheel->angleDelta().y() / 120.0);
    // Consumed even off the axis rect or with no view set, so the plot's own wheel handling never
    // runs.
    return true;
}

void MapViewKeeper::Zoom(map::ScreenPoint at, double notches) {
    const map::ViewState zoomed = map::ZoomedAbout(view_, MapMappingOf(plot_), at, notches);
    // Compared while view_ still holds the old area; at the limit the new state is stored, but the
    // axes stay and no signal goes out.
    const bool moved =
        !map::Shows(zoomed.area, map::ViewAxis::RL, view_.area.rlMin, view_.area.rlMax) ||
        !map::Shows(zoomed.area, map::ViewAxis::XL, view_.area.xlMin, view_.area.xlMax);
    view_ = zoomed;
    if (!moved)
        return; // at the limit
    ShowView();
    emit MovedByUser();
}

void MapViewKeeper::ShowView() {
    // The axes tell of the change; it is the view's own.
    plot_.xAxis->setRange(view_.area.rlMin, view_.area.rlMax);
    plot_.yAxis->setRange(view_.area.xlMin, view_.area.xlMax);
}

void MapViewKeeper::RLRangeChanged(const QCPRange& range) { AxisMoved(map::ViewAxis::RL, range); }

void MapViewKeeper::XLRangeChanged(const QCPRange& range) { AxisMoved(map::ViewAxis::XL, range); }

void MapViewKeeper::AxisMoved(map::ViewAxis axis, const QCPRange& range) {
    if (map::Shows(view_.area, axis, range.lower, range.upper))
        return; // the view's own
    view_ = map::MovedByUser(view_, axis, range.lower, range.upper);
    if (!map::Shows(view_.area, axis, range.lower, range.upper))
        ShowView(); // too close or too far to compute: back where it was
    else
        emit MovedByUser();
}

} // namespace potmax
