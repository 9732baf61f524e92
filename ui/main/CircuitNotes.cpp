/*
 * Adds two labels to the main window and fills them as the circuit changes. The constructor places
 * them hidden; ShowCircuit sets the window title and the note together, while
 * ShowResultsOfOtherCircuit switches the other label independently. The form owns the labels and
 * is held by reference, so it must outlive this object.
 */
#include "ui/main/CircuitNotes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "ui/common/AppTitle.h"
#include "ui/common/OutsideText.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/Twips.h"

namespace potmax {

namespace {

// The band under the entries and the map button, the whole width.
constexpr QRect kNotePlace = TwipsRect(120, 6720, 9285, 255);
// Between the box of P and the optimum command.
constexpr QRect kOtherCircuitPlace = TwipsRect(6120, 1680, 3285, 255);

// Plain text matters for a note taken from a file: anything like a tag is shown as written.
QLabel* NewLabel(QWidget& form, const char* name, QRect place) {
    auto* label = new QLabel(&form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    return label;
}

} // namespace

CircuitNotes::CircuitNotes(QWidget& form) : form_(form) {
    note_ = NewLabel(form, "CircuitNote", kNotePlace);
    QFont plain = note_->font();
    plain.setBold(false);
    note_->setFont(plain);
    note_->setAccessibleName(QCoreApplication::translate("potmax::Form1", "Nota del circuito"));

    otherCircuit_ = NewLabel(form, "OtherCircuitNote", kOtherCircuitPlace);
    QFont italic = otherCircuit_->font();
    italic.setItalic(true);
    otherCircuit_->setFont(italic);
    otherCircuit_->setText(
        QCoreApplication::translate("potmax::Form1", "risultati di un altro circuito"));
}

void CircuitNotes::ShowCircuit(const std::string& title, const std::string& note) {
    // An empty title puts the bare program title back, so that of the circuit before does not
    // linger.
    form_.setWindowTitle(
        title.empty()
            ? AppTitle()
            : QStringLiteral("%1 \u2013 %2").arg(TitleText(ExactUtf8(title)), AppTitle()));
    // The width used for shortening comes from the fixed geometry, so it can be measured while the
    // label is still hidden.
    const QString whole = OutsideText(ExactUtf8(note));
    // One line of it; the tooltip and a screen reader have it all.
    note_->setText(
        note_->fontMetrics().elidedText(whole, Qt::ElideRight, note_->contentsRect().width()));
    note_->setToolTip(PlainToolTip(ExactUtf8(note)));
    note_->setAccessibleDescription(whole);
    note_->setVisible(!note.empty());
}

void CircuitNotes::ShowResultsOfOtherCircuit(bool other) { otherCircuit_->setVisible(other); }

} // namespace potmax
