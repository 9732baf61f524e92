/*
 * Shows text in message boxes without cutting long words. SetPlainText puts invisible breaks into
 * the text, and while the box lives a clipboard watch takes them out of what is copied.
 * ShowMessage and the sink from MessageSinkFor both go through it.
 */
#include "ui/common/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/common/AppTitle.h"
#include "ui/common/OutsideText.h"
#include "ui/common/QtFreeText.h"

namespace potmax {

namespace {

// What is copied out of a box goes without the breaks it holds to show its
// words whole.
void CopyUnbroken() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    // setText raises dataChanged again; the second pass finds no break left and ends the chain.
    if (text.contains(QChar(0x200B)))
        clipboard->setText(Unbroken(text));
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PotmaxMessage"));
    SetPlainText(box, text);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SetPlainText(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(Breakable(text));
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &box, &CopyUnbroken);
}

MessageSink MessageSinkFor(QWidget* parent) {
    // The sink keeps the bare pointer, so parent must outlive it.
    return [parent](std::string_view message) { ShowMessage(parent, MessageText(message)); };
}

} // namespace potmax
