#pragma once

// Answers the program's dialogs from the event loop of the command that
// opened them, as a user does.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/WindowDriver.h"

namespace potmax::testing {

// Runs act on the modal dialog of type T as soon as it is up, from the event
// loop that the command under test runs.
template <typename T>
inline void WhenModal(const std::function<void(T*)>& act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
        // A check that failed inside act returned early: close the dialog so
        // that the command returns and the test reports the failure.
        QTimer::singleShot(3000, dialog, [dialog] {
            if (dialog->isVisible()) {
                qWarning("%s still open", dialog->metaObject()->className());
                dialog->reject();
            }
        });
    });
    timer->start();
}

// Picks a file type by the keyboard in the dialog's type list, types the
// name and clicks the save button.
inline void ChooseAndType(QFileDialog* dialog, const QString& filter, const QString& name) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(types && edit);
    const int target = types->findText(filter);
    QVERIFY(target >= 0);
    types->setFocus();
    while (types->currentIndex() != target)
        QTest::keyClick(types, types->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(dialog->selectedNameFilter(), filter);
    dialog->setDirectory(QFileInfo(name).path());
    edit->setFocus();
    TypeInto(edit, QFileInfo(name).fileName());
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    QVERIFY(save);
    QTRY_VERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
}

// Saves through the save dialog once it is up.
inline void SaveWhenAsked(const QString& filter, const QString& path) {
    WhenModal<QFileDialog>([=](QFileDialog* d) { ChooseAndType(d, filter, path); });
}

} // namespace potmax::testing
