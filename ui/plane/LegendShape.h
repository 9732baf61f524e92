#pragma once

#include <QColor>
#include <QWidget>

namespace potmax {

// A circle shape with a solid fill and no outline, drawn in the mask-pen
// mode: its colour is ANDed with what lies beneath, so overlapping shapes
// give the same look whichever is painted first.
class LegendShape : public QWidget {
    Q_OBJECT
public:
    LegendShape(const QColor& fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

} // namespace potmax
