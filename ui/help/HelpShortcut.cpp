/*
 * Gives a window its two ways into the help, both ending in ShowHelp. The shortcut passes on the
 * anchor it was installed with, while the button opens the page from its top. Both objects are
 * children of the window and are deleted with it.
 */
#include "ui/help/HelpShortcut.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include "ui/help/HelpWindow.h"

namespace potmax {

void InstallHelpShortcut(QWidget& window, const QString& anchor) {
    auto* shortcut = new QShortcut(QKeySequence(QKeySequence::HelpContents), &window);
    shortcut->setObjectName(QStringLiteral("HelpShortcut"));
    // The anchor is captured by value because the shortcut outlives this call.
    QObject::connect(shortcut, &QShortcut::activated, &window, [anchor] { ShowHelp(anchor); });
}

QPushButton* AddHelpButton(QWidget& window, QRect place) {
    auto* button = new QPushButton(QStringLiteral("?"), &window);
    button->setObjectName(QStringLiteral("HelpButton"));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setAccessibleName(QCoreApplication::translate("potmax::HelpWindow", "Guida"));
    button->setToolTip(QCoreApplication::translate("potmax::HelpWindow", "Guida (F1)"));
    QObject::connect(button, &QPushButton::clicked, &window, [] { ShowHelp(); });
    return button;
}

} // namespace potmax
