#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "commands/DragTexts.h"
#include "core/map/LoadDrag.h"
#include "core/optimum/Constraint.h"

class QCustomPlot;
class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace potmax {

class Session;

// The load's marker moved on the map: dragged with the mouse, or a pixel at
// a time with the arrow keys (ten with Shift) while the map has the keyboard.
// Each step writes RL and XL into the main window's entries as a user types
// them, and the windows that follow the entries follow; while a constraint is
// chosen the load slides along its line. Nothing else changes: no grid runs,
// N and k stay. Esc puts back what the entries held when the move began.
class LoadDragger : public QObject {
    Q_OBJECT
public:
    LoadDragger(QCustomPlot& plot, Session& session,
                std::function<optimum::Constraint()> constraint, QObject* parent);

    // An event of the plot; true when the move took it (a press on the
    // marker starts no pan).
    bool Handle(QEvent* event);
    // Esc: true when a move was under way and has been undone.
    bool Cancel();
    bool Moving() const { return active_.has_value(); }
    // The mouse holds the marker.
    bool MouseMoving() const { return active_ && active_->mouse; }

    // How near the marker a press must be, logical pixels.
    static constexpr double kGrab = 10.0;

signals:
    // The mouse took the marker.
    void MousePressed();
    // The mouse let the marker go, or Esc put it back.
    void MouseReleased();

private:
    struct Active {
        map::LoadDrag drag;
        map::PixelScale scale;
        LoadTexts start;   // what the entries held when the move began
        LoadTexts written; // what the last step wrote
        bool mouse = false;
        QPointF origin;        // the mouse: where it was pressed
        double dx = 0, dy = 0; // the keys: the pixels moved so far
    };

    bool Press(const QMouseEvent& event);
    bool Moved(const QMouseEvent& event);
    bool Released(const QMouseEvent& event);
    bool Key(const QKeyEvent& event);
    // From the entries as they stand; false when they give no load.
    bool Begin(bool mouse, QPointF origin);
    void Step(double dx, double dy);
    std::optional<QPointF> MarkerOnScreen() const;

    QCustomPlot& plot_;
    Session& session_;
    std::function<optimum::Constraint()> constraint_;
    std::optional<Active> active_;
};

} // namespace potmax
