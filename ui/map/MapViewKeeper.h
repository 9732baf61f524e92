#pragma once

#include <QObject>

#include "core/map/MapView.h"

class QCPRange;
class QCustomPlot;

namespace potmax {

// The map's view state and the plot's axes, kept alike: the window sets a
// view through it, and the user's drags and zooms reach it through the axes.
class MapViewKeeper : public QObject {
    Q_OBJECT
public:
    MapViewKeeper(QCustomPlot& plot, QObject* parent);

    const map::ViewState& State() const { return view_; }
    // The first view of c's plane; false, and no view set, when it cannot be drawn.
    bool GoHome(const Circuit& c, bool equalScale);
    // Fitted again to the plot's size; whether it moved.
    bool Refit(const Circuit& c, bool equalScale);
    // None set: the next refresh goes home.
    void Unset() { view_.set = false; }

signals:
    // The user dragged or zoomed to a view that can be drawn.
    void MovedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zoom(map::ScreenPoint at, double notches);
    void ShowView();
    void RLRangeChanged(const QCPRange& range);
    void XLRangeChanged(const QCPRange& range);
    void AxisMoved(map::ViewAxis axis, const QCPRange& range);

    QCustomPlot& plot_;
    map::ViewState view_;
};

} // namespace potmax
