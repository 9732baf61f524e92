/*
 * Paints the dragged load's marker on a transparent widget laid over the plot. ShowAt moves it and
 * asks for a repaint of the old and new surroundings only; Hide forgets the point. Mouse events
 * pass through to the plot, so the drag goes on beneath it.
 */
#include "ui/map/DragMarker.h"

#include <qcustomplot.h>

#include <cmath>

namespace potmax {

DragMarker::DragMarker(QCustomPlot& plot, const QCPGraph& graph) :
    QWidget(&plot), plot_(plot), graph_(graph) {
    setObjectName(QStringLiteral("DragMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QRect DragMarker::Around(QPointF at) const {
    // The marker's size and its pen, and a pixel of antialiasing round it.
    const int reach = static_cast<int>(std::ceil(graph_.scatterStyle().size() / 2.0 + 4.0));
    // For a marker of size 10 the reach is 5 + 4 = 9: at (100.5, 60) the rectangle starts at (91,
    // 51) and is 20 pixels wide and high.
    return QRect(QPoint(static_cast<int>(std::floor(at.x())) - reach,
                        static_cast<int>(std::floor(at.y())) - reach),
                 QSize(2 * reach + 2, 2 * reach + 2));
}

void DragMarker::ShowAt(QPointF at) {
    if (!isVisible()) {
        // Covering the whole plot makes the widget's coordinates equal to the plot's, so points
        // need no conversion.
        setGeometry(plot_.rect());
        show();
        raise();
    }
    // The old place must be marked before at_ is overwritten, or the previous marker would stay on
    // screen.
    if (at_)
        update(Around(*at_));
    at_ = at;
    update(Around(at));
}

void DragMarker::Hide() {
    at_.reset();
    hide();
}

void DragMarker::paintEvent(QPaintEvent*) {
    if (!at_)
        return;
    QCPPainter painter(this);
    // Where the axes clip their graphs.
    painter.setClipRect(plot_.axisRect()->rect());
    const QCPScatterStyle style = graph_.scatterStyle();
    style.applyTo(&painter, graph_.pen());
    style.drawShape(&painter, *at_);
}

} // namespace potmax
