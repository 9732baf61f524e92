/*
 * Builds a small widget with a frequency box and a list of digit counts that edits the shared
 * DisplaySettings and mirrors them. What the user enters goes to the settings, and the settings'
 * signals refresh the box and the list, so such widgets in several open windows stay in step. A
 * frequency that cannot be read as valid does not reach the settings: a message names the one
 * still in force, and the typed text stays in the box to be corrected.
 */
#include "ui/common/FrequencyDigits.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/units/Components.h"
#include "core/units/SignificantDigits.h"
#include "input/FrequencyReading.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/NumberText.h"

namespace potmax {

QString FrequencyRefusedText(double kept) {
    return QCoreApplication::translate(
               "potmax::FrequencyDigits",
               "La frequenza deve essere un numero da %1 a %2 Hz: resta f = %3 Hz.")
        .arg(GeneralText(units::kLowestFrequency), GeneralText(units::kHighestFrequency),
             GeneralText(kept));
}

FrequencyDigits::FrequencyDigits(Shape shape, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrequencyDigits"));
    frequency_ = new QLineEdit;
    frequency_->setObjectName(QStringLiteral("Frequency"));
    frequency_->setAccessibleName(tr("Frequenza in hertz"));
    frequency_->setMaximumWidth(
        frequency_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* frequencyLabel = new QLabel(tr("Fre&quenza:"));
    frequencyLabel->setBuddy(frequency_);
    auto* hertz = new QLabel(QStringLiteral("Hz"));

    digits_ = new QComboBox;
    digits_->setObjectName(QStringLiteral("SignificantDigits"));
    digits_->setAccessibleName(tr("Cifre significative"));
    // The count is stored as the item's data as well as its text, since DigitsChosen and
    // ShowDigits go by the data and not by the position in the list.
    for (const int d : units::kDigitChoices)
        digits_->addItem(QString::number(d), d);
    auto* digitsLabel = new QLabel(tr("C&ifre significative:"));
    digitsLabel->setBuddy(digits_);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("FrequencyMessage"));
    message_->setAccessibleName(tr("Messaggio sulla frequenza"));
    message_->setWordWrap(true);
    message_->hide();
    QPalette palette = message_->palette();
    // The red is chosen once, from the ground colour at construction: a lightness under 128, on a
    // scale to 255, counts as dark and gets the paler red.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    palette.setColor(QPalette::WindowText, dark ? QColor(255, 130, 120) : QColor(190, 0, 0));
    message_->setPalette(palette);

    if (shape == Shape::Row) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(frequencyLabel);
        row->addWidget(frequency_);
        row->addWidget(hertz);
        row->addSpacing(12);
        row->addWidget(digitsLabel);
        row->addWidget(digits_);
        row->addStretch(1);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        column->addWidget(message_);
    } else {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(frequencyLabel, 0, 0);
        auto* entry = new QHBoxLayout;
        entry->addWidget(frequency_);
        entry->addWidget(hertz);
        entry->addStretch(1);
        grid->addLayout(entry, 0, 1);
        grid->addWidget(digitsLabel, 1, 0);
        grid->addWidget(digits_, 1, 1, Qt::AlignLeft);
        grid->addWidget(message_, 2, 0, 1, 2);
    }

    DisplaySettings& settings = DisplaySettings::Shared();
    ShowFrequency(settings.Frequency());
    ShowDigits(settings.Digits());
    // The widget's own refreshes do not set off these two slots: editingFinished comes from Return
    // or loss of focus, not from setText, and activated comes from the user's choice, not from
    // setCurrentIndex.
    connect(frequency_, &QLineEdit::editingFinished, this, &FrequencyDigits::FrequencyTyped);
    connect(digits_, &QComboBox::activated, this, &FrequencyDigits::DigitsChosen);
    connect(&settings, &DisplaySettings::FrequencyChanged, this, &FrequencyDigits::ShowFrequency);
    connect(&settings, &DisplaySettings::DigitsChanged, this, &FrequencyDigits::ShowDigits);
}

void FrequencyDigits::FrequencyTyped() {
    const std::optional<double> f = ReadFrequency(frequency_->text().toStdString());
    if (!f) {
        message_->setText(FrequencyRefusedText(DisplaySettings::Shared().Frequency()));
        message_->setAccessibleDescription(message_->text());
        message_->show();
        return;
    }
    // Hidden here as well as in ShowFrequency, because typing the frequency already in force makes
    // SetFrequency return without a signal, and an earlier refusal would stay on view.
    message_->hide();
    DisplaySettings::Shared().SetFrequency(*f);
}

void FrequencyDigits::DigitsChosen(int index) {
    DisplaySettings::Shared().SetDigits(digits_->itemData(index).toInt());
}

void FrequencyDigits::ShowFrequency(double f) {
    message_->hide();
    frequency_->setText(GeneralText(f));
}

void FrequencyDigits::ShowDigits(int digits) {
    // findData gives -1 for a count that is not on the list; the choice on view is then left
    // alone, where setCurrentIndex(-1) would blank it.
    const int index = digits_->findData(digits);
    if (index >= 0)
        digits_->setCurrentIndex(index);
}

} // namespace potmax
