#pragma once

#include <QWidget>
#include <optional>

#include "core/CircuitState.h"
#include "core/GridRun.h"
#include "ui/export/Picture.h"
#include "ui/plane/CursorReadout.h"
#include "ui/plane/MarkerCentre.h"
#include "ui/plane/PlaneWindow.h"

class QLabel;

namespace potmax {

class DrawingSurface;
class LegendShape;

// The power-plane window: the plot area, its label strip, the axis labels,
// the legend, the explanation and the PL box of the cursor read-out.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(CircuitState& state, GeneratorEntries entries);

    // The MouseMove of Picture1: the read-out of the load at plane point (x, y).
    void Picture1MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);

    // The marker drawn last and the run it marks.
    void SetNewestMarker(MarkerPoint centre, std::optional<GridRun> run);

    // The plot as the user sees it: the label strip with its axis labels and
    // the plot area with its drawing, at any size and resolution.
    Picture PlotPicture();

    DrawingSurface& Picture1() { return *picture1_; }
    DrawingSurface& Picture2() { return *picture2_; }
    QLabel& Label3() { return *label3_; }
    QLabel& Label4() { return *label4_; }
    QLabel& Label5() { return *label5_; }
    QLabel& Label6() { return *label6_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window's parts, left to right.
    void AddLabelStrip(); // the strip of the axis labels
    void AddPlotArea();
    void AddReadout(); // PL, its box and its unit
    void AddLegend();  // the marker and what it means

    // Whether the real pointer is on the black centre of the newest marker.
    bool PointerOnNewestMarker() const;
    // A move of the real pointer: on the newest marker's black centre it
    // reads that marker's optimum, elsewhere the plane point.
    void PointerMoved(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void ShowReading(const CursorReading& reading);

    CircuitState& state_;
    GeneratorEntries entries_;
    DrawingSurface* picture1_ = nullptr;
    DrawingSurface* picture2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    std::optional<MarkerPoint> newestMarker_;
    std::optional<GridRun> newestRun_;
};

} // namespace potmax
