#include "ui/main/CircuitPicture.h"

#include <QPainter>
#include <QPen>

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
    if (hasFocus()) {
        // The picture's own ground is white whatever the theme: the
        // selection colour shows on it as a frame just inside the border.
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kFocusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int inset = kFocusFrameInset + kFocusFrameWidth / 2;
        painter.drawRect(contentsRect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void CircuitPicture::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void CircuitPicture::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

} // namespace potmax
