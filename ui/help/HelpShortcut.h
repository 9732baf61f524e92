#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace potmax {

// F1 anywhere in the window opens the help at the anchor (the page's top
// when empty).
void InstallHelpShortcut(QWidget& window, const QString& anchor = {});

// The small "?" button that opens the help, placed at a fixed place in a
// window laid out by hand.
QPushButton* AddHelpButton(QWidget& window, QRect place);

} // namespace potmax
