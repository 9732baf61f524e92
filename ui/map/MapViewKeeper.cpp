#include "ui/map/MapViewKeeper.h"

#include <qcustomplot.h>

namespace potmax {

MapViewKeeper::MapViewKeeper(QCustomPlot& plot, QObject* parent) : QObject(parent), plot_(plot) {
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
    view_ = {home, true, true};
    ShowView();
    return true;
}

bool MapViewKeeper::Refit(const Circuit& c, bool equalScale) {
    const QRect r = plot_.axisRect()->rect();
    if (r.isEmpty())
        return false;
    const auto fitted = map::Refitted(view_, c, equalScale, r.width(), r.height());
    if (!fitted)
        return false;
    view_.area = *fitted;
    ShowView();
    return true;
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
