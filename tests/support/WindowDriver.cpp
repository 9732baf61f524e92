/*
 * Drives widgets through synthesised key and mouse events, so the program's own handlers run as
 * they would for a user. A click returns only when its handler does, and a modal box holds that
 * handler in a nested event loop; a timer that lives on the stack for the length of the click
 * answers the box from inside that loop. The plane window is looked up by object name among the
 * top-level widgets at each call, so no pointer to it is kept here.
 */
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <algorithm>

namespace potmax::testing {

void TypeInto(QLineEdit* entry, const QString& text) {
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Backspace);
    const bool control =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (text.size() > 200 || control) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(entry, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

MessageAnswerer::MessageAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
}

void MessageAnswerer::Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    // The box answered last is skipped while it is still closing; once it is deleted the QPointer
    // turns null, so a later box at the same address is answered.
    if (!modal || !modal->isVisible() || modal == answered_)
        return;
    // The progress of a long command is the test's own to answer.
    if (modal->objectName() == QLatin1String("GridProgress"))
        return;
    answered_ = modal;
    names << modal->objectName();
    titles << modal->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->objectName() == QLatin1String("PotmaxMessage")) {
        texts << box->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
    } else {
        texts << QStringLiteral("<%1 %2>").arg(QLatin1String(modal->metaObject()->className()),
                                               modal->objectName());
    }
    // Also reached by a program message without an OK button, whose text is already recorded.
    modal->close();
}

QStringList ClickCollectingMessages(QPushButton* button) {
    MessageAnswerer answerer;
    QTest::mouseClick(button, Qt::LeftButton);
    return answerer.texts;
}

QWidget* PlaneWindowOrNull() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form2") && w->isVisible())
            return w;
    return nullptr;
}

bool ClosePlaneWindow() {
    // The wait runs the event loop, which a deferred deletion needs; false means the window still
    // existed at the time-out.
    QPointer<QWidget> form2 = PlaneWindowOrNull();
    if (!form2)
        return true;
    form2->close();
    return QTest::qWaitFor([&form2] { return form2.isNull(); });
}

} // namespace potmax::testing
