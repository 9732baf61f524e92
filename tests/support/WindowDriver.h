#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <string_view>

// Drives the program's windows as a user does: typing into the entries,
// clicking the buttons, answering the message boxes.
namespace potmax::testing {

// A text of the plain C++ tables (tests/support/MessageTexts.h) as a window shows it.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The child of a window by its name; stops the test program when missing.
template <typename T>
T* Child(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return child;
}

template <typename T>
T* Child(const QWidget& window, const char* name) {
    return Child<T>(&window, name);
}

// Replaces the text of an entry by typing it: select all, delete, then each
// character as a key (characters beyond ASCII as an input method sends
// them). Long texts, and texts with control characters that a key would not
// insert, are pasted instead.
void TypeInto(QLineEdit* entry, const QString& text);

// Answers every modal box that opens while it lives: the program's messages
// with their OK button, anything else by closing it, so no test can hang.
class MessageAnswerer {
public:
    MessageAnswerer();

    QStringList texts;  // each box's text; "<class name>" for a box not the program's message
    QStringList names;  // objectName of each box
    QStringList titles; // caption of each box

private:
    void Answer();

    QTimer timer_;
    QPointer<QWidget> answered_;
};

// Clicks a button and answers the boxes it brings up; gives their texts in order.
QStringList ClickCollectingMessages(QPushButton* button);

// The plane window, or null when it is not open.
QWidget* PlaneWindowOrNull();

// Closes the plane window when it is open and waits until it is gone.
bool ClosePlaneWindow();

} // namespace potmax::testing
