#include "ui/plane/PlaneWindow.h"

#include <QApplication>
#include <QImage>
#include <memory>
#include <new>

#include "ui/common/WindowGeometry.h"
#include "ui/plane/Form2.h"

namespace potmax {

PlaneWindow::PlaneWindow(CircuitState& state, GeneratorEntries entries, const QWidget* owner) :
    state_(state), entries_(std::move(entries)), owner_(owner) {}

PlaneWindow::~PlaneWindow() { Close(); }

Form2* PlaneWindow::Current() const { return form_.data(); }

Form2* PlaneWindow::Open() {
    // The plane comes to the front, but the keyboard stays where the user
    // types: the plane window has nothing to type into.
    const QPointer<QWidget> typing = QApplication::activeWindow();
    if (!form_) {
        Form2* created = Create();
        if (created == nullptr)
            return nullptr;
        // A new window comes up in front, on the screen of its owner.
        form_ = created;
        PlaceNewWindow(*form_, owner_);
        form_->setAttribute(Qt::WA_ShowWithoutActivating);
        form_->show();
    } else {
        form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
        form_->show();
    }
    form_->raise();
    if (typing && typing.data() != form_.data()) {
        // Some window systems give a new window the keyboard whatever it asks:
        // let that happen, then give the keyboard back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (typing && QApplication::activeWindow() != typing.data())
            typing->activateWindow();
    }
    return form_.data();
}

Form2* PlaneWindow::Create() {
    std::unique_ptr<Form2> form;
    try {
        form = std::make_unique<Form2>(state_, entries_);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The window paints through an image of its size at the screen's pixel
    // ratio; without one it would show black. Ask for one before showing.
    const QSize pixels = form->size() * form->devicePixelRatioF();
    if (QImage(pixels, QImage::Format_ARGB32_Premultiplied).isNull())
        return nullptr;
    return form.release();
}

void PlaneWindow::Close() {
    if (!form_)
        return;
    form_->close();
    // The deferred delete of the close box would not run once the event loop
    // has ended.
    delete form_.data();
}

} // namespace potmax
