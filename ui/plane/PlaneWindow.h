#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "core/CircuitState.h"

class QWidget;

namespace potmax {

class Form2;

// The current texts of the generator entries of the main window (E, Re, Xe),
// read afresh by the cursor read-out on every mouse move.
struct GeneratorEntries {
    std::function<QString()> E;
    std::function<QString()> Re;
    std::function<QString()> Xe;
};

// Owns the single power-plane window: created on first use, destroyed by its
// close box, created afresh on the next use, each time whole on the screen of
// the owner (the main window), or of the window the user works in.
class PlaneWindow {
public:
    PlaneWindow(CircuitState& state, GeneratorEntries entries, const QWidget* owner = nullptr);
    ~PlaneWindow();
    PlaneWindow(const PlaneWindow&) = delete;
    PlaneWindow& operator=(const PlaneWindow&) = delete;

    // The open window, or null.
    Form2* Current() const;
    // Creates the window unless it exists, shows it and brings it to the
    // front. Null when a new window could not have the memory to paint.
    Form2* Open();
    // Closes the window if it is open (the main window going away).
    void Close();

private:
    Form2* Create();

    CircuitState& state_;
    GeneratorEntries entries_;
    const QWidget* owner_;
    QPointer<Form2> form_;
};

// Opens the plane window and draws ticks, centre line and the marker at
// (iMax, jMax) onto it, without clearing what earlier commands drew. False,
// with no window left open, when the window could not have the memory to
// paint: the caller shows kPlaneMemoryMessage.
bool DrawPowerPlane(CircuitState& s, PlaneWindow& window);
// Its translation is in the context "potmax::PlaneWindow".
inline constexpr char kPlaneMemoryMessage[] = QT_TRANSLATE_NOOP(
    "potmax::PlaneWindow", "Memoria insufficiente per disegnare il piano delle potenze");

// Captions and places of the four axis labels.
void PlaceAxisLabels(PlaneWindow& window);

} // namespace potmax
