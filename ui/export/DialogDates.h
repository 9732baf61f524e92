#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace potmax {

// The dates of Qt's file dialog in the language of the windows: the dialog
// writes them in the system's locale, an English "3 Jan 2027" in an Italian
// window. The sizes stay in the system's locale, as every number does.
class DialogDates : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// Gives the dialog its dates (in Qt's own dialog; a desktop's own writes its
// dates itself).
void UseLanguageDates(QFileDialog& dialog);

} // namespace potmax
