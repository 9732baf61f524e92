/*
 * Brings a window back to the front, or closes and destroys it.
 */
#include "ui/common/SingleWindow.h"

#include <QWidget>

namespace potmax {

void BringToFront(QWidget& window) {
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void CloseAndDelete(QWidget* window) {
    if (!window)
        return;
    window->close();
    delete window;
}

} // namespace potmax
