/*
 * Runs a small modal dialog with two radio buttons and turns its outcome into an optional picture
 * kind. The call blocks until the dialog ends. The dialog is a local that owns its widgets, so
 * they go when the call returns.
 */
#include "ui/map/PictureChoice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace potmax {

std::optional<MapPictureKind> AskPictureKind(QWidget* parent, const QString& title,
                                             MapPictureKind preset) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PotmaxPictureChoice"));
    dialog.setWindowTitle(title);
    dialog.setAccessibleName(title);
    auto* map = new QRadioButton(QCoreApplication::translate("PictureChoice", "mappa"), &dialog);
    map->setObjectName(QStringLiteral("ChoiceMap"));
    map->setAccessibleName(map->text());
    auto* whole =
        new QRadioButton(QCoreApplication::translate(
                             "PictureChoice", "figura completa (mappa, sezioni e didascalia)"),
                         &dialog);
    whole->setObjectName(QStringLiteral("ChoiceFigure"));
    whole->setAccessibleName(whole->text());
    (preset == MapPictureKind::Map ? map : whole)->setChecked(true);
    // Created without a parent: adding it to the dialog's layout below hands it to the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("PictureChoice", "Continua"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("PictureChoice", "Annulla"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(map);
    layout->addWidget(whole);
    layout->addWidget(buttons);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Escape and the window's close button end in reject as Cancel does, so they too give an empty
    // result.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Radio buttons with the same parent exclude each other and one was checked at the start, so
    // testing one of them settles the choice.
    return whole->isChecked() ? MapPictureKind::WholeFigure : MapPictureKind::Map;
}

} // namespace potmax
