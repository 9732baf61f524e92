/*
 * Recolours only the label's text, in a lighter shade when its background is darker than the
 * middle lightness, 128 of 255.
 */
#include "ui/exercises/MarkColour.h"

#include <QLabel>
#include <QPalette>

namespace potmax {

void SetMarkColour(QLabel& label, bool good) {
    QPalette palette = label.palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const QColor colour = good ? (dark ? QColor(120, 220, 120) : QColor(0, 120, 0))
                               : (dark ? QColor(255, 130, 120) : QColor(190, 0, 0));
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace potmax
