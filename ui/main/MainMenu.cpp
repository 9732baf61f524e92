/*
 * Builds the main window's menu behind its button and hands the pieces back in a MainMenu struct,
 * for the caller to connect. The button is made first, then the menu as its child, then the
 * entries in the order they are shown. Entries with a key are also added to the button, because
 * the menu itself is a popup window of its own. Nothing is connected here, and the examples and
 * language submenus are returned empty.
 */
#include "ui/main/MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace potmax {

namespace {

// Makes one entry of the menu, with name as its object name. An empty key sequence leaves the
// action in the menu alone, as for "Thevenin" and "About".
QAction* AddItem(QMenu& menu, QWidget& button, const char* name, const QString& text,
                 const QKeySequence& keys) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    // The button lives in the window: through it the key works there.
    if (!keys.isEmpty())
        button.addAction(action);
    return action;
}

} // namespace

MainMenu AddMainMenu(QWidget& window, QRect place) {
    MainMenu m;
    m.button = new QPushButton(&window);
    m.button->setObjectName(QStringLiteral("MenuButton"));
    m.button->setText(QStringLiteral("☰"));
    m.button->setGeometry(place);
    // The sign is drawn larger than the window's small text, to be told at a glance.
    QFont font = m.button->font();
    font.setBold(false);
    // Multiplied before dividing, since this is integer arithmetic: a height of 28 gives 112 / 7 =
    // 16 pixels. The height must be at least 2, because 1 would give 0 and Qt takes only sizes
    // above 0.
    font.setPixelSize(place.height() * 4 / 7);
    m.button->setFont(font);
    m.button->setFocusPolicy(Qt::StrongFocus);
    m.button->setAccessibleName(QCoreApplication::translate("MainMenu", "Menu"));
    m.button->setToolTip(QCoreApplication::translate("MainMenu", "Menu"));
    m.button->setAutoDefault(false);
    // The button draws no arrow: "☰" says it opens a menu.
    m.button->setStyleSheet(
        QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));

    // The menu is the button's child and the button the window's, so both are destroyed with the
    // window. setMenu alone would not take ownership.
    m.menu = new QMenu(m.button);
    m.menu->setObjectName(QStringLiteral("MainMenu"));
    m.menu->setAccessibleName(QCoreApplication::translate("MainMenu", "Menu"));
    m.button->setMenu(m.menu);
    QWidget& b = *m.button;
    m.open = AddItem(*m.menu, b, "OpenCircuit",
                     QCoreApplication::translate("MainMenu", "Apri circuito…"),
                     QKeySequence(Qt::CTRL | Qt::Key_O));
    m.save = AddItem(*m.menu, b, "SaveCircuit",
                     QCoreApplication::translate("MainMenu", "Salva circuito…"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    // A submenu is reached through its menuAction, which is why that action gets an object name of
    // its own besides the menu's.
    m.examples = m.menu->addMenu(QCoreApplication::translate("MainMenu", "Esempi"));
    m.examples->setObjectName(QStringLiteral("ExamplesMenu"));
    m.examples->menuAction()->setObjectName(QStringLiteral("Examples"));
    // The descriptions of the examples are their status tips.
    m.examples->setToolTipsVisible(true);
    m.menu->addSeparator();
    m.exercises =
        AddItem(*m.menu, b, "Exercises", QCoreApplication::translate("MainMenu", "Esercizi…"),
                QKeySequence(Qt::CTRL | Qt::Key_E));
    m.thevenin = AddItem(*m.menu, b, "Thevenin",
                         QCoreApplication::translate("MainMenu", "Equivalente di Thevenin…"), {});
    m.menu->addSeparator();
    m.language = m.menu->addMenu(QCoreApplication::translate("MainMenu", "Lingua"));
    m.language->setObjectName(QStringLiteral("LanguageMenu"));
    m.language->menuAction()->setObjectName(QStringLiteral("Language"));
    m.help = AddItem(*m.menu, b, "Help", QCoreApplication::translate("MainMenu", "Guida"),
                     QKeySequence(QKeySequence::HelpContents));
    m.about = AddItem(*m.menu, b, "About",
                      QCoreApplication::translate("MainMenu", "Informazioni su potmax"), {});
    m.menu->addSeparator();
    m.quit = AddItem(*m.menu, b, "Quit", QCoreApplication::translate("MainMenu", "Esci"),
                     QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The window meant here is that of a widget the action was added to, which is the button's,
    // thanks to AddItem. The two actions without keys need no context.
    for (QAction* action : {m.open, m.save, m.exercises, m.help, m.quit})
        action->setShortcutContext(Qt::WindowShortcut);
    return m;
}

} // namespace potmax
