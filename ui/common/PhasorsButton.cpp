/*
 * Builds a button and a keyboard shortcut that both lead to Session::RequestPhasors.
 */
#include "ui/common/PhasorsButton.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>

#include "ui/common/Session.h"

namespace potmax {

QPushButton* NewPhasorsButton(QWidget& window, Session& session) {
    auto* button = new QPushButton(
        QCoreApplication::translate("PhasorsButton", "Fasori e forme d'onda\u2026"));
    button->setObjectName(QStringLiteral("OpenPhasors"));
    button->setAccessibleName(
        QCoreApplication::translate("PhasorsButton", "Fasori e forme d'onda"));
    const QKeySequence key(Qt::CTRL | Qt::Key_F);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(button->text(), key.toString(QKeySequence::NativeText)));
    QObject::connect(button, &QPushButton::clicked, &session, &Session::RequestPhasors);
    // The window owns the shortcut, so it lives on without the button. The button itself has no
    // parent yet: the caller must put it in a layout or give it one.
    QObject::connect(new QShortcut(key, &window), &QShortcut::activated, &session,
                     &Session::RequestPhasors);
    return button;
}

} // namespace potmax
