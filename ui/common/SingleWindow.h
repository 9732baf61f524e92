#pragma once

class QWidget;

namespace potmax {

// What the owners of the windows that exist at most once share.

// An open window brought back: out of the task bar, shown, raised and given
// the keyboard.
void BringToFront(QWidget& window);

// Closes the window and deletes it at once: the deferred delete would not run
// once the event loop has ended. Nothing for a window that is gone.
void CloseAndDelete(QWidget* window);

} // namespace potmax
