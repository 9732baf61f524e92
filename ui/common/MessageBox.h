#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "input/ValidateEntry.h"

namespace potmax {

// Every message of the program: application-modal, the text, one OK button,
// no icon, the application's title as caption. Returns once it is closed.
// The text is plain, whatever it holds: a file name in it is shown as written.
void ShowMessage(QWidget* parent, const QString& text);

// The same for a box of another kind (a question): plain, and whole however
// long its words.
void SetPlainText(QMessageBox& box, const QString& text);

// The same box for the entry check, which speaks UTF-8, in the user's language.
MessageSink MessageSinkFor(QWidget* parent);

} // namespace potmax
