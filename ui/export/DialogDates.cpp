/*
 * Replaces one text of Qt's file dialog, the modification date, and leaves every other cell to the
 * identity proxy.
 */
#include "ui/export/DialogDates.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "ui/common/Language.h"

namespace potmax {

namespace {

// The "Date Modified" column of QFileSystemModel.
constexpr int kDateColumn = 3;

} // namespace

QVariant DialogDates::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || index.column() != kDateColumn || files == nullptr)
        return QIdentityProxyModel::data(index, role);
    // The file model knows only its own indexes, so the proxy's index is mapped first.
    const QDateTime modified = files->lastModified(mapToSource(index));
    if (!modified.isValid())
        return QIdentityProxyModel::data(index, role);
    return DateLocale(CurrentLanguage()).toString(modified, QLocale::ShortFormat);
}

// The dialog is the parent and deletes the proxy.
void UseLanguageDates(QFileDialog& dialog) { dialog.setProxyModel(new DialogDates(&dialog)); }

} // namespace potmax
