#include "ResultBox.h"

#include <QPalette>

namespace potmax {

ResultBox::ResultBox(const QString& quantity, const QColor& background, QWidget* parent)
    : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
    setAccessibleName(quantity);
}

void ResultBox::Show(const QString& text) {
    setText(text);
    setAccessibleDescription(text);
}

} // namespace potmax
