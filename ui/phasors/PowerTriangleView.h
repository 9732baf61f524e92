#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/phasors/PowerTriangle.h"

namespace potmax {

// One triangle as it is drawn: its numbers, their labels as the figures
// beside the pictures write them, and whether it is the conjugate load's.
struct TriangleScene {
    phasors::PowerTriangle triangle;
    bool optimum = false;
    QString title; // "Carico", "Carico ottimo"
    QString P, Q, S, phi;
};

// The labels in the figures' digits.
TriangleScene MakeTriangleScene(const phasors::CircuitPhasors& f, bool optimum, int digits);

// What a screen reader says for the triangles.
QString TrianglesDescription(const std::vector<TriangleScene>& scenes);

// The triangles side by side in area, each on a scale of its own (one for
// both of its legs), on any painter.
void PaintTriangles(QPainter& painter, const QRectF& area, const std::vector<TriangleScene>& scenes,
                    const QPalette& palette);

// "Triangolo delle potenze": the load's and, when compared, the conjugate
// load's, P along the real axis, Q up for an inductive load and down for a
// capacitive one, S the hypotenuse and phi the angle between P and S.
class PowerTriangleView : public QWidget {
    Q_OBJECT
public:
    explicit PowerTriangleView(QWidget* parent = nullptr);

    void SetScenes(std::vector<TriangleScene> scenes);
    const std::vector<TriangleScene>& Scenes() const { return scenes_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TriangleScene> scenes_;
};

} // namespace potmax
