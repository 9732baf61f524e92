#pragma once

#include <QRect>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace potmax {

// The primary menu of the main window, behind a "☰" button.
struct MainMenu {
    QToolButton* button = nullptr;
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
// the actions work anywhere in that window, without the actions joining the
// window's own context menu. F1 stays the window's help key: the action only
// shows it.
MainMenu AddMainMenu(QWidget& window, QRect place);

} // namespace potmax
