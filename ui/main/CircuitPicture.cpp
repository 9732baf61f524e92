#include "ui/main/CircuitPicture.h"

#include <QPainter>

#include "ui/main/CircuitDrawing.h"

namespace potmax {

CircuitPicture::CircuitPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void CircuitPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The screen may change under the window: redraw for its pixel ratio.
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio)
        image_ = DrawCircuit(ratio);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), image_);
}

} // namespace potmax
