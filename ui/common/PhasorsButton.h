#pragma once

class QPushButton;
class QWidget;

namespace potmax {

class Session;

// "Fasori e forme d'onda…", and Ctrl+F in window: both ask the session for
// the phasor window, which the main window opens.
QPushButton* NewPhasorsButton(QWidget& window, Session& session);

} // namespace potmax
