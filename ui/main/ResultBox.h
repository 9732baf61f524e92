#pragma once

#include <QColor>
#include <QLabel>

namespace potmax {

// A result of the main window: a right-aligned label with a single-line
// border that the user cannot edit. Assistive tools read the result as its
// accessible description, kept equal to the text shown.
class ResultBox : public QLabel {
    Q_OBJECT
public:
    ResultBox(const QString& quantity, const QColor& background, QWidget* parent = nullptr);

    void Show(const QString& text);
};

} // namespace potmax
