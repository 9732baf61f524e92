#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace potmax {

// The keys of the window's own commands win over the control that has the
// focus: a text entry would keep those its key bindings name for itself
// (under X11 Ctrl+E moves to the end of the line), and the command would
// never hear them. A key that no command of the window takes still reaches
// the control.
//
//   KeepWindowKeys(form, {QKeySequence(Qt::CTRL | Qt::Key_E)});
void KeepWindowKeys(QWidget& window, const QList<QKeySequence>& keys);

} // namespace potmax
