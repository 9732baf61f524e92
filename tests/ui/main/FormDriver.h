#pragma once

// Drives the main window the way a user does: typing into the entries,
// clicking the buttons, reading the boxes and the message boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace potmax::testing {

// Answers every message box that opens while it lives, remembering its text.
class MessageAnswerer {
public:
    MessageAnswerer() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    QStringList texts;
    QStringList names;   // objectName of each box
    QStringList titles;  // caption of each box

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == answered_)
            return;
        answered_ = box;
        texts << box->text();
        names << box->objectName();
        titles << box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

template <typename T>
T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QLatin1String(name));
    if (child == nullptr)
        qFatal("no %s on the window", name);
    return child;
}

// Replaces the entry's text by keystrokes.
inline void Type(QWidget& form, const char* entryName, const QString& text) {
    QLineEdit* entry = Child<QLineEdit>(form, entryName);
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(entry, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    if (entry->text() != text)
        qFatal("typing into %s gave \"%s\"", entryName, qPrintable(entry->text()));
}

// Clicks the button and answers the messages it shows; returns their texts.
inline QStringList Click(QWidget& form, const char* buttonName) {
    MessageAnswerer answerer;
    QTest::mouseClick(Child<QPushButton>(form, buttonName), Qt::LeftButton);
    return answerer.texts;
}

inline QString Shown(QWidget& form, const char* labelName) {
    return Child<QLabel>(form, labelName)->text();
}

// The four result boxes as the user reads them: P, Pmax, RLott, XLott.
inline QStringList Results(QWidget& form) {
    return {Shown(form, "Label12"), Shown(form, "Label7"), Shown(form, "Label8"),
            Shown(form, "Label9")};
}

// Top-level windows other than the form that are on screen.
inline int OtherWindowsShown(const QWidget& form) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible())
            ++count;
    return count;
}

} // namespace potmax::testing
