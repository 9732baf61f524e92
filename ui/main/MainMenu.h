#pragma once

#include <QRect>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace potmax {

// The primary menu of the main window, behind a "☰" button. The button is a
// push button: its press opens the menu, for the mouse, the keyboard and an
// assistive technology alike.
struct MainMenu {
    QPushButton* button = nullptr;
    QMenu* menu = nullptr;
    QAction* open = nullptr;      // "Apri circuito…", Ctrl+O
    QAction* save = nullptr;      // "Salva circuito…", Ctrl+S
    QMenu* examples = nullptr;    // "Esempi", filled by the caller
    QAction* exercises = nullptr; // "Esercizi…", Ctrl+E
    QAction* thevenin = nullptr;  // "Equivalente di Thevenin…"
    QMenu* language = nullptr;    // "Lingua", "Italiano" and "English"
    QAction* help = nullptr;      // "Guida", F1
    QAction* about = nullptr;     // "Informazioni su potmax"
    QAction* quit = nullptr;      // "Esci", Ctrl+Q
};

// Puts the menu button at place in a window laid out by hand. The keys of
// the actions, F1 of "Guida" among them, work anywhere in that window, without
// the actions joining the window's own context menu; the window has no other
// owner of those keys.
MainMenu AddMainMenu(QWidget& window, QRect place);

} // namespace potmax
