#pragma once

// Answers, as a user, the dialogs a command opens in a child process where
// the test's own macros do not run.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace potmax::robustness {

// Answers the dialogs of a command that writes a file: the save dialog with the
// type and the path, the question before a file is replaced with yes, the
// program's messages with OK (their texts kept), the map's choice of picture
// with the one it proposes.
class DialogAnswerer {
public:
    DialogAnswerer(QString filter, QString path) :
        filter_(std::move(filter)), path_(std::move(path)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Answer(); });
        timer_.start();
    }
    QStringList messages;
    int previews = 0;

private:
    // Clicked from the event loop, not from this tick: a click that opens
    // another modal box would stop the timer until that box closes.
    static void Click(QAbstractButton* button) {
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }

    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered_)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // As a user: the type from its list, the name typed, "Salva".
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (!types || !edit || !save)
                qFatal("not the save dialog");
            // Over several ticks: the folder's listing may come in between.
            if (types->currentText() != filter_) {
                types->setCurrentIndex(types->findText(filter_));
            } else if (dialog->directory().absolutePath() != QFileInfo(path_).path()) {
                dialog->setDirectory(QFileInfo(path_).path());
            } else if (edit->text() != QFileInfo(path_).fileName()) {
                edit->setText(QFileInfo(path_).fileName());
            } else if (save->isEnabled()) {
                answered_ = modal;
                Click(save);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answered_ = modal;
            if (box->objectName() == QLatin1String("PotmaxMessage")) {
                messages << box->text();
                Click(box->button(QMessageBox::Ok));
            } else if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                Click(yes);
            } else {
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::AcceptRole)
                        Click(b);
            }
        } else if (modal->objectName() == QLatin1String("PotmaxPictureChoice")) {
            // The map's question of what to picture: as it proposes.
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (QPushButton* go = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr) {
                answered_ = modal;
                Click(go);
            }
        } else if (qobject_cast<QPrintPreviewDialog*>(modal)) {
            // Left to the program: a page it cannot draw closes it.
            answered_ = modal;
            ++previews;
        } else if (modal->objectName() == QLatin1String("PotmaxPictureChoice")) {
            // The map's "mappa" or "figura completa": the one it offers first.
            answered_ = modal;
            if (auto* buttons = modal->findChild<QDialogButtonBox*>())
                Click(buttons->button(QDialogButtonBox::Ok));
        }
    }

    QString filter_, path_;
    QTimer timer_;
    QPointer<QWidget> answered_;
};

} // namespace potmax::robustness
