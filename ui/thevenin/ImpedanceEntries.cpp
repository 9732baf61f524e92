/*
 * Lets the user enter one impedance in either of two forms and hands the entries over as plain
 * texts. The combo box decides which group of entries is visible, X or L and C, while R serves
 * both forms. An edit or a change of form ends in the Changed signal, after which a listener can
 * call Texts; SetTexts goes the other way without that signal. The texts are not parsed or checked
 * here.
 */
#include "ui/thevenin/ImpedanceEntries.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace potmax {

namespace {

// An entry with its "name =" before it and its unit after it.
QLineEdit* AddEntry(QHBoxLayout& row, const QString& symbol, const QString& unit,
                    const QString& spoken) {
    auto* entry = new QLineEdit;
    entry->setObjectName(symbol);
    entry->setAccessibleName(spoken);
    entry->setMaximumWidth(entry->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* label = new QLabel(symbol + QStringLiteral(" ="));
    label->setBuddy(entry);
    row.addWidget(label);
    row.addWidget(entry);
    row.addWidget(new QLabel(unit));
    return entry;
}

// Installs the row as the owner's layout. A widget has one layout, so this is called once for
// each; the zero margins let a nested row line up with the outer one.
QHBoxLayout* Row(QWidget& owner) {
    auto* row = new QHBoxLayout(&owner);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

// The index counts from 0 and the names from 1: index 0 gives Z1, R1, X1, L1 and C1.
ImpedanceEntries::ImpedanceEntries(int index, QWidget* parent) : QWidget(parent) {
    const QString n = QString::number(index + 1);
    const QString z = QStringLiteral("Z") + n;
    setObjectName(z);
    setAccessibleName(tr("Impedenza %1").arg(z));

    form_ = new QComboBox;
    form_->setObjectName(z + QStringLiteral("Form"));
    form_->setAccessibleName(tr("Come è data %1").arg(z));
    // The order of the two items is relied on elsewhere: Texts, SetTexts and FormChosen all take
    // index 1 to mean R, L, C.
    form_->addItem(tr("R + jX"));
    form_->addItem(tr("R, L, C in serie"));
    auto* name = new QLabel(z + QStringLiteral(":"));
    name->setBuddy(form_);

    auto* row = Row(*this);
    row->addWidget(name);
    row->addWidget(form_);
    R_ = AddEntry(*row, QStringLiteral("R") + n, QStringLiteral("Ω"),
                  tr("Resistenza di %1 [Ω]").arg(z));

    complex_ = new QWidget;
    X_ = AddEntry(*Row(*complex_), QStringLiteral("X") + n, QStringLiteral("Ω"),
                  tr("Reattanza di %1 [Ω]").arg(z));
    rlc_ = new QWidget;
    auto* rlcRow = Row(*rlc_);
    L_ = AddEntry(*rlcRow, QStringLiteral("L") + n, QStringLiteral("mH"),
                  tr("Induttanza di %1 [mH]").arg(z));
    C_ = AddEntry(*rlcRow, QStringLiteral("C") + n, QStringLiteral("µF"),
                  tr("Capacità di %1 [µF], vuota se non c'è un condensatore").arg(z));
    C_->setPlaceholderText(tr("nessuno"));
    C_->setToolTip(tr("Vuota se nel ramo non c'è un condensatore"));
    row->addWidget(complex_);
    row->addWidget(rlc_);
    row->addStretch(1);
    // Adding the first item has already selected index 0, before FormChosen is connected, so the
    // group that does not belong to it is hidden by hand.
    rlc_->hide();

    connect(form_, &QComboBox::currentIndexChanged, this, &ImpedanceEntries::FormChosen);
    for (QLineEdit* entry : {R_, X_, L_, C_})
        connect(entry, &QLineEdit::textChanged, this, &ImpedanceEntries::Changed);
}

// The hidden entries are returned too, so what was typed in one form survives a switch to the
// other.
ComponentTexts ImpedanceEntries::Texts() const {
    return {form_->currentIndex() == 1, R_->text().toStdString(), X_->text().toStdString(),
            L_->text().toStdString(), C_->text().toStdString()};
}

void ImpedanceEntries::SetTexts(const ComponentTexts& t) {
    // This blocks only the signals of this widget, not those of its children: FormChosen still
    // runs and shows the right group, but no Changed goes out. A caller that needs a recalculation
    // must start it itself.
    const QSignalBlocker blocker(this);
    form_->setCurrentIndex(t.rlc ? 1 : 0);
    R_->setText(QString::fromStdString(t.R));
    X_->setText(QString::fromStdString(t.X));
    L_->setText(QString::fromStdString(t.L));
    C_->setText(QString::fromStdString(t.C));
}

void ImpedanceEntries::FormChosen() {
    const bool rlc = form_->currentIndex() == 1;
    complex_->setVisible(!rlc);
    rlc_->setVisible(rlc);
    emit Changed();
}

} // namespace potmax
