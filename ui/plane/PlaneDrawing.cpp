/*
 * Draws the power plane into the window's plot and places the axis labels. DrawPowerPlane opens
 * the window and sets the plot's scale; PlaceAxisLabels works on a window already open and relies
 * on that scale for Label6, so it belongs after it.
 */
#include <QLabel>

#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"
#include "ui/plane/MarkerCentre.h"
#include "ui/plane/PlaneWindow.h"

namespace potmax {

bool DrawPowerPlane(CircuitState& s, PlaneWindow& window) {
    Form2* opened = window.Open();
    if (opened == nullptr)
        return false;
    Form2& form = *opened;
    DrawingSurface& plot = form.Picture1();
    plot.SetScale(0, 100, 100, 0);
    // The loops count in the shared state itself: s.i runs from 100 down to 5 here, then from 0 to
    // 100, and is left at 105.
    for (s.i = 100; s.i >= 1; s.i = static_cast<Integer>(s.i - 5))
        plot.DrawLine(0, s.i, 0.2, s.i);
    for (s.i = 0; s.i <= 100; s.i = static_cast<Integer>(s.i + 5))
        plot.DrawLine(s.i, 0, s.i, 0.5);
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    plot.DrawLine(0, 50, 100, 50, red);
    plot.SetFillColor(red);
    plot.SetFillStyle(DrawingSurface::FillStyle::Solid);
    // MarkerCentre divides by N, so this check must come before it.
    if (s.N < 1)
        return true; // no grid was formed for such an N, so there is no maximum to mark
    const MarkerPoint centre = MarkerCentre(s.iMax, s.jMax, s.N);
    plot.DrawCircle(centre.x, centre.y, kMarkerRadius, red);
    plot.SetFillColor(black);
    plot.SetFillStyle(DrawingSurface::FillStyle::Solid);
    // Drawn after the red disc so that it lies on top; each circle keeps the fill colour set
    // before it.
    plot.DrawCircle(centre.x, centre.y, kMarkerCentreRadius, black);
    form.SetNewestMarker(centre, DescribeGridRun(s));
    return true;
}

void PlaceAxisLabels(PlaneWindow& window) {
    Form2* form = window.Current();
    if (form == nullptr)
        return;
    DrawingSurface& strip = form->Picture2();
    strip.SetScale(0, 100, 100, 0);
    form->Label4().setText(QStringLiteral("XL=+kXe"));
    strip.PlaceLabel(form->Label4(), 15, 99.5);
    form->Label5().setText(QStringLiteral("XL=-kXe"));
    strip.PlaceLabel(form->Label5(), 15, 2.5);
    form->Label3().setText(QStringLiteral("0"));
    strip.PlaceLabel(form->Label3(), 15, 51);
    form->Label6().setText(QStringLiteral("kRe"));
    form->Picture1().PlaceLabel(form->Label6(), 95, 51);
}

} // namespace potmax
