#pragma once

// Walks the main window's "☰" menu as a user does: a click on the button,
// then the arrow keys to each item and Return (Right into a submenu).

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/WindowDriver.h"

namespace potmax::testing {

// The texts of the menu's items, separators left out; "Esempi >" for a submenu.
inline QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text() + (action->menu() ? QStringLiteral(" >") : QString());
    return texts;
}

// Chooses path (e.g. {"Esempi", "Carico resistivo"}) in the menu; true once
// the last item was chosen. What the item opens runs before it returns.
inline bool ChooseInMenu(QWidget& form, const QStringList& path) {
    auto* button = Child<QPushButton>(form, "MenuButton");
    qsizetype step = 0;
    QPointer<QMenu> walked;
    bool chosen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || popup == walked || step >= path.size())
            return;
        // Down until the item is the active one, at most once round the menu.
        for (qsizetype n = 0; n <= popup->actions().size(); ++n) {
            if (popup->activeAction() && popup->activeAction()->text() == path[step])
                break;
            QTest::keyClick(popup, Qt::Key_Down);
        }
        if (!popup->activeAction() || popup->activeAction()->text() != path[step]) {
            qWarning("no item \"%s\" in the menu", qPrintable(path[step]));
            step = path.size();
            popup->close();
            return;
        }
        walked = popup;
        const bool last = ++step == path.size();
        chosen = last;
        QTest::keyClick(popup, last ? Qt::Key_Return : Qt::Key_Right);
    });
    poll.start();
    // The menu runs its own loop: the click returns once it has closed.
    QTest::mouseClick(button, Qt::LeftButton);
    return chosen;
}

} // namespace potmax::testing
