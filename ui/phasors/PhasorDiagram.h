#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/phasors/DiagramLayout.h"

namespace potmax {

struct DiagramOnScreen;

// What the diagram shows, kept as data: the laid-out arrows with their
// labels and colours, painted afresh onto any QPainter (the screen at any
// pixel ratio, an image, SVG, PDF, a printer page).
struct DiagramScene {
    phasors::DiagramLayout layout;
    std::vector<QString> labels;      // one an arrow
    std::vector<QString> shortLabels; // the same by name alone, where room is short
    QString phiLabel;
    QString scaleNote; // the two scales, in a corner
    QPalette palette;
    bool empty = true;
};

// The labels with `digits` significant digits.
DiagramScene MakeDiagramScene(const phasors::CircuitPhasors& load,
                              const phasors::CircuitPhasors* optimum, const QPalette& palette,
                              int digits = 6);

// Paints the scene into area: equal scale on both axes, the origin's cross,
// the arrows (voltages with solid heads, the current dashed with an open
// head, the conjugate load's lighter), their labels and the angle phi.
void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene);

// The drawing surface of the window.
class PhasorDiagram : public QWidget {
    Q_OBJECT
public:
    explicit PhasorDiagram(QWidget* parent = nullptr);

    void SetScene(DiagramScene scene);
    void Clear();
    const DiagramScene& Scene() const { return scene_; }
    // Where its arrows and labels are as painted now.
    DiagramOnScreen LaidOut() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiagramScene scene_;
};

} // namespace potmax
