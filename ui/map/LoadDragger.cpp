/*
 * Turns the plot's mouse and key events into new texts for the load's two entries. Handle passes
 * each event to its handler; Begin captures the load, the pixel scale and the entries' texts in
 * active_, and Step turns a pixel offset into texts and writes them to the session. A move exists
 * just as long as active_ holds a value, and its mouse flag keeps a drag and a move by keys apart.
 * Offsets are totals since Begin, not increments.
 */
#include "ui/map/LoadDragger.h"

#include <qcustomplot.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "commands/CommandFront.h"
#include "ui/common/Session.h"
#include "ui/map/PlotMapping.h"

namespace potmax {

namespace {

// Pixels a key moves the marker: one, ten with Shift.
double KeyStep(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? 10.0 : 1.0;
}

// The comparison is exact, so the slightest change of either scale makes Key begin again.
bool SameScale(const map::PixelScale& a, const map::PixelScale& b) {
    return a.rl == b.rl && a.xl == b.xl;
}

} // namespace

LoadDragger::LoadDragger(QCustomPlot& plot, Session& session,
                         std::function<optimum::Constraint()> constraint, QObject* parent) :
    QObject(parent),
    plot_(plot), session_(session), constraint_(std::move(constraint)) {
    // The arrow keys reach the map once it has the keyboard (a click, or Tab).
    plot_.setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is down, and Moved could not show the
    // open hand on hover.
    plot_.setMouseTracking(true);
}

bool LoadDragger::Handle(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return Press(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return Moved(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return Released(*static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
            return Key(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            // The keys' move ends when the keyboard goes elsewhere in the
            // window; a look at another window and back goes on with it.
            if (active_ && !active_->mouse &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                active_.reset();
            return false;
        default:
            return false;
    }
}

bool LoadDragger::Cancel() {
    if (!active_)
        return false;
    // Copied out first, because the reset destroys them; the reset precedes the write, so Moving()
    // is already false when the entries change.
    const LoadTexts start = active_->start;
    const bool mouse = active_->mouse;
    active_.reset();
    session_.PutLoadTexts(start);
    if (mouse) {
        plot_.unsetCursor();
        emit MouseReleased();
    }
    return true;
}

// The entries are read afresh on each call, so the marker's place follows typing; it is empty
// while they give no circuit.
std::optional<QPointF> LoadDragger::MarkerOnScreen() const {
    const LiveResult live = ReadLiveCircuit(session_.Entries());
    if (!live.circuit)
        return std::nullopt;
    return ToQt(MapMappingOf(plot_).ToScreen(live.circuit->load));
}

bool LoadDragger::Press(const QMouseEvent& event) {
    // A press anywhere else pans the map, as before; it ends a move of the keys.
    if (active_ && !active_->mouse)
        active_.reset();
    if (event.button() != Qt::LeftButton)
        return false;
    const std::optional<QPointF> marker = MarkerOnScreen();
    const QPointF at = event.position();
    // A press 6 px right and 8 px below the marker is exactly 10 px away and still takes it.
    if (!marker || std::hypot(at.x() - marker->x(), at.y() - marker->y()) > kGrab)
        return false;
    if (!Begin(true, at))
        return false;
    plot_.setCursor(Qt::ClosedHandCursor);
    emit MousePressed();
    return true;
}

bool LoadDragger::Moved(const QMouseEvent& event) {
    if (active_ && active_->mouse) {
        // Measured from the press, not from the marker's centre, so a marker taken off centre does
        // not jump to the pointer.
        const QPointF moved = event.position() - active_->origin;
        Step(moved.x(), moved.y());
        return true;
    }
    // Over the marker the hand says it can be taken.
    const std::optional<QPointF> marker = MarkerOnScreen();
    const QPointF at = event.position();
    if (marker && std::hypot(at.x() - marker->x(), at.y() - marker->y()) <= kGrab)
        plot_.setCursor(Qt::OpenHandCursor);
    else
        plot_.unsetCursor();
    return false;
}

bool LoadDragger::Released(const QMouseEvent& event) {
    // Letting go of another button leaves the drag running.
    if (!active_ || !active_->mouse || event.button() != Qt::LeftButton)
        return false;
    active_.reset();
    plot_.setCursor(Qt::OpenHandCursor);
    emit MouseReleased();
    return true;
}

bool LoadDragger::Key(const QKeyEvent& event) {
    double dx = 0, dy = 0;
    switch (event.key()) {
        case Qt::Key_Left:
            dx = -KeyStep(event);
            break;
        case Qt::Key_Right:
            dx = KeyStep(event);
            break;
        case Qt::Key_Up:
            // Screen y grows downwards, so Up is negative.
            dy = -KeyStep(event);
            break;
        case Qt::Key_Down:
            dy = KeyStep(event);
            break;
        default:
            return false;
    }
    if (active_ && active_->mouse)
        return true; // the mouse has it
    const EntryTexts now = session_.Entries();
    const map::PixelScale scale = map::PixelScaleOf(MapMappingOf(plot_));
    // Typed over, zoomed or panned since the last key: on from where the load
    // is now, and Esc still puts back where the keys began.
    if (active_ &&
        (LoadTexts{now.RL, now.XL} != active_->written || !SameScale(scale, active_->scale))) {
        // Begin replaces the whole of active_, zeroing the summed pixels, so the first start is
        // kept aside and put back afterwards.
        const LoadTexts start = active_->start;
        if (!Begin(false, {}))
            return true;
        active_->start = start;
    } else if (!active_ && !Begin(false, {})) {
        return true;
    }
    // Three presses of Right step by 1, 2 and 3 px from the load Begin captured, not from the
    // texts just written.
    active_->dx += dx;
    active_->dy += dy;
    Step(active_->dx, active_->dy);
    return true;
}

bool LoadDragger::Begin(bool mouse, QPointF origin) {
    const EntryTexts texts = session_.Entries();
    const LiveResult live = ReadLiveCircuit(texts);
    const map::PixelScale scale = map::PixelScaleOf(MapMappingOf(plot_));
    // Written as !(x > 0) so that a scale that is not a number is refused too.
    if (!live.circuit || !(scale.rl > 0.0) || !(scale.xl > 0.0))
        return false;
    const LoadTexts start{texts.RL, texts.XL};
    active_ = Active{map::LoadDrag(constraint_(), live.circuit->load, scale),
                     scale,
                     start,
                     start,
                     mouse,
                     origin};
    return true;
}

// Needs a move under way. Unchanged texts are not written again, and written is set before the
// session is called, so a is not touched after that.
void LoadDragger::Step(double dx, double dy) {
    Active& a = *active_;
    const LoadTexts texts = DraggedLoadTexts(a.drag.At(dx, dy), a.start, a.scale.rl, a.scale.xl);
    if (texts == a.written)
        return;
    a.written = texts;
    session_.PutLoadTexts(texts);
}

} // namespace potmax
