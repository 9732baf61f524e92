#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace potmax {

// Paints the widget's whole ground in this colour.
inline void SetBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The system's button-face colour, the ground of dialogs and picture boxes.
inline QColor ButtonFace(const QWidget& widget) { return widget.palette().color(QPalette::Button); }

} // namespace potmax
