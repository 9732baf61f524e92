#pragma once

#include <QPointF>
#include <QWidget>
#include <optional>

class QCPGraph;
class QCustomPlot;

namespace potmax {

// The load's marker while the mouse drags it: drawn over the plot by a
// widget of its own, so that a move repaints the few pixels round its old
// and new places, and not the whole map (the plot keeps its frame and its
// lines meanwhile; the graph's own marker is hidden).
class DragMarker : public QWidget {
    Q_OBJECT
public:
    // In the look of graph's marker, over plot's axis rect.
    DragMarker(QCustomPlot& plot, const QCPGraph& graph);

    // At a point of the plot, logical pixels.
    void ShowAt(QPointF at);
    void Hide();
    bool Shown() const { return at_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Around(QPointF at) const;

    QCustomPlot& plot_;
    const QCPGraph& graph_;
    std::optional<QPointF> at_;
};

} // namespace potmax
