#include "ui/main/ResultBox.h"

#include "ui/common/Background.h"

namespace potmax {

ResultBox::ResultBox(const QString& quantity, const QColor& background, QWidget* parent) :
    QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    SetBackground(*this, background);
    setAccessibleName(quantity);
}

void ResultBox::Show(const QString& text) {
    setText(text);
    setAccessibleDescription(text);
}

} // namespace potmax
