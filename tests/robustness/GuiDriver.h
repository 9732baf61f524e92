#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>

// Drives the program's windows as a user does and reads what a user reads.
namespace potmax::robustness {

// The child of a window by its name; fails the current test when missing.
template <typename T>
T* Child(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return child;
}

// Replaces the text of an entry by typing it: select all, delete, then each
// character as a key (characters beyond Latin-1 as an input method sends
// them). Long texts, and texts with control characters that a key would not
// insert, are pasted instead.
void TypeInto(QLineEdit* entry, const QString& text);

// Clicks a button and closes every modal box that it brings up with that box's
// OK button; gives the boxes' texts in order ("<...>" for a box that is not
// one of the program's messages).
QStringList ClickCollectingMessages(QPushButton* button);

// The plane window, or null when it is not open.
QWidget* PlaneWindowOrNull();

// Closes the plane window when it is open and waits until it is gone.
bool ClosePlaneWindow();

// True for a text that is not a well-formed number to a user: empty, holding
// nan or inf in any spelling, or a zero with a minus sign.
bool ShowsBadNumber(const QString& text);

// A field of /proc/self/status in kB (VmRSS, VmSize, ...), -1 when missing.
long ProcStatusKb(const char* field);

// Bytes the heap holds for the program right now.
std::size_t HeapBytesInUse();

} // namespace potmax::robustness
