/*
 * Asks the user for a file to write or to open and returns the path, or nothing when the user
 * cancels. Both dialogs start in one folder shared through LastFolder(), which an accepted choice
 * updates for the next call of either. For saving, the chosen filter decides the suffix, and the
 * path returned always ends with it. A name changed by that suffix gets its own question before an
 * existing file is replaced.
 */
#include "ui/export/SaveDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/common/AppTitle.h"
#include "ui/common/MessageBox.h"
#include "ui/common/OutsideText.h"
#include "ui/export/DialogDates.h"

namespace potmax {

namespace {

// Starts as the documents folder and lasts until the program ends. It returns a reference, so
// callers assign to it directly.
QString& LastFolder() {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

bool ConfirmReplace(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Question, AppTitle(), QString(), QMessageBox::NoButton, parent);
    SetPlainText(box, QCoreApplication::translate("potmax::SaveDialog",
                                                  "Il file «%1» esiste già. Sostituirlo?")
                          .arg(PathText(path)));
    box.setObjectName(QStringLiteral("PotmaxReplaceQuestion"));
    QPushButton* replace = box.addButton(
        QCoreApplication::translate("potmax::SaveDialog", "Sostituisci"), QMessageBox::AcceptRole);
    // The button that cancels is the default, so Enter pressed in haste keeps the existing file;
    // closing the box counts as no as well.
    box.setDefaultButton(box.addButton(QCoreApplication::translate("potmax::SaveDialog", "Annulla"),
                                       QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

} // namespace

QString WithSuffix(const QString& path, const QString& suffix) {
    if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + suffix;
}

std::optional<ChosenFile> AskSaveFile(QWidget* parent, const QString& title,
                                      const QString& baseName, const QStringList& filters,
                                      const QStringList& suffixes, int defaultType) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("PotmaxSaveDialog"));
    UseLanguageDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(defaultType));
    dialog.setDefaultSuffix(suffixes.value(defaultType));
    // Qt adds the default suffix before it checks for an existing file, so the suffix has to
    // follow the filter or the dialog would ask about the wrong name.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
    });
    // The folder may have been deleted or unmounted since the last call; the dialog then keeps its
    // own starting folder.
    if (QDir(LastFolder()).exists())
        dialog.setDirectory(LastFolder());
    dialog.selectFile(WithSuffix(baseName, suffixes.value(defaultType)));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    ChosenFile chosen;
    // indexOf gives -1 for a filter text that is not in the list; the first type is taken then.
    chosen.type = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    const QString picked = dialog.selectedFiles().constFirst();
    // A name typed with another type's suffix keeps it: x.png under an SVG filter becomes
    // x.png.svg.
    chosen.path = WithSuffix(picked, suffixes.value(chosen.type));
    // Remembered before the question below, so the folder stays even when the user declines to
    // replace the file.
    LastFolder() = QFileInfo(chosen.path).absolutePath();
    // The dialog asked about the name it gave; a suffix added since makes another.
    if (chosen.path != picked && QFileInfo::exists(chosen.path) &&
        !ConfirmReplace(parent, chosen.path))
        return std::nullopt;
    return chosen;
}

std::optional<QString> AskOpenFile(QWidget* parent, const QString& title,
                                   const QStringList& filters) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("PotmaxOpenDialog"));
    // Set before the other properties, because Qt decides by it which dialog they apply to; the
    // date proxy works only in Qt's own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseLanguageDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (QDir(LastFolder()).exists())
        dialog.setDirectory(LastFolder());
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString picked = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(picked).absolutePath();
    return picked;
}

} // namespace potmax
