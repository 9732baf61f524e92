// Placeholder until the plane window exists.
#include "PlaneWindow.h"

#include <QWidget>

namespace potmax {

class Form2 : public QWidget {};

PlaneWindow::PlaneWindow(CircuitState& state, GeneratorEntries entries)
    : state_(state), entries_(std::move(entries)) {}
PlaneWindow::~PlaneWindow() { Close(); }
Form2* PlaneWindow::Current() const { return form_.data(); }
Form2& PlaneWindow::Open() {
    if (!form_) {
        form_ = new Form2;
        // The form has no parent, so closing it is what frees it; form_ must then read as null for
        // the next Open() to build a new one.
        form_->setAttribute(Qt::WA_DeleteOnClose);
    }
    form_->show();
    // An already open form may sit behind other windows, and show() alone would leave it there.
    form_->raise();
    return *form_;
}
void PlaneWindow::Close() {
    if (form_)
        form_->close();
}
void DrawPowerPlane(CircuitState&, PlaneWindow& window) { window.Open(); }
void PlaceAxisLabels(PlaneWindow&) {}

} // namespace potmax
