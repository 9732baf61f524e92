/*
 * Shows a text in a modal box, either directly or through a sink that translates it first.
 */
#include "ui/common/MessageBox.h"

#include <QMessageBox>

#include "ui/common/AppTitle.h"
#include "ui/common/QtFreeText.h"

namespace potmax {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PotmaxMessage"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The sink keeps the bare pointer, so parent must outlive it.
MessageSink MessageSinkFor(QWidget* parent) {
    return [parent](std::string_view message) { ShowMessage(parent, MessageText(message)); };
}

} // namespace potmax
