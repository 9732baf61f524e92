#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/CircuitState.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"
#include "ui/plane/PlaneWindow.h"

namespace potmax::test {

// The plot's ground and the colours drawn on it.
inline const QColor kBackground(255, 255, 192);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// The generator entries of a main window, the record and the plane window,
// as the power-plane command leaves them.
struct PlaneFixture {
    QLineEdit text1{QStringLiteral("100")};
    QLineEdit text2{QStringLiteral("50")};
    QLineEdit text3{QStringLiteral("20")};
    CircuitState state;
    PlaneWindow window{state, GeneratorEntries{[this] { return text1.text(); },
                                               [this] { return text2.text(); },
                                               [this] { return text3.text(); }}};

    // The command's steps on the record for these entries, then the drawing.
    // False when the grid refuses them or the window cannot paint.
    bool RunCommand(double E, double Re, double Xe, Integer N, double k) {
        state.E = E;
        state.Re = Re;
        state.Xe = Xe;
        state.N = N;
        state.k = k;
        if (ComputePowerGrid(state) != ComputeStatus::Ok)
            return false;
        FindMaximumPower(state);
        if (!DrawPowerPlane(state, window))
            return false;
        PlaceAxisLabels(window);
        return true;
    }
    bool RunDefaults() { return RunCommand(100, 50, 20, 300, 10); }

    Form2& Form() { return *window.Current(); }
    DrawingSurface& Plot() { return Form().Picture1(); }
};

// The window as the toolkit finds it among the top-level widgets.
inline QWidget* FindForm2() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form2"))
            return w;
    return nullptr;
}

// What a user sees of a widget, at the screen's pixel ratio.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage(); }

// The colour of the logical pixel (column, row) of a grabbed widget,
// sampled in the middle of that pixel whatever the pixel ratio.
inline QColor PixelAt(const QImage& image, int column, int row) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((column + 0.5) * ratio),
                            static_cast<int>((row + 0.5) * ratio));
}

// The colour at a plane point of a surface, from a grab of the surface.
inline QColor PlanePixel(DrawingSurface& surface, const QImage& grabbed, double x, double y) {
    const PlaneMapping mapping = surface.Mapping();
    const QPoint inside = surface.contentsRect().topLeft();
    return PixelAt(grabbed, inside.x() + mapping.PixelColumn(x), inside.y() + mapping.PixelRow(y));
}

// The widget position of the pixel holding a plane point.
inline QPoint PlanePosition(DrawingSurface& surface, double x, double y) {
    const PlaneMapping mapping = surface.Mapping();
    return surface.contentsRect().topLeft() + QPoint(mapping.PixelColumn(x), mapping.PixelRow(y));
}

} // namespace potmax::test
