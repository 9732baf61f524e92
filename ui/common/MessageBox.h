#pragma once

#include <QString>
#include <QWidget>

#include "input/ValidateEntry.h"

namespace potmax {

// Every message of the program: application-modal, the text, one OK button,
// no icon, the application's title as caption. Returns once it is closed.
void ShowMessage(QWidget* parent, const QString& text);

// The same box for the entry check, which speaks UTF-8, in the user's language.
MessageSink MessageSinkFor(QWidget* parent);

} // namespace potmax
