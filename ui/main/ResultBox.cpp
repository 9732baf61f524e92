/*
 * Shows one computed figure in a bordered label and keeps what assistive tools read in step with
 * it. The public Show methods shorten the number to the room there is and pass it to the private
 * Show, which sets the text and the description together; Clear resets both. The context menu is
 * built afresh at every request, so it reflects the text and the selection of that moment.
 */
#include "ui/main/ResultBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "commands/ResultsText.h"
#include "ui/common/Background.h"
#include "ui/common/FittedText.h"
#include "ui/common/QtFreeText.h"

namespace potmax {

QColor TextColourOn(const QColor& background, const QPalette& palette) {
    // Lightness runs from 0 to 255: a grey of 192 counts as light and gets black, one of 64 as
    // dark.
    if (background.lightness() >= 128)
        return Qt::black;
    return palette.color(QPalette::Active, QPalette::Highlight);
}

ResultBox::ResultBox(const QString& quantity, const QString& unit, const QColor& background,
                     QWidget* parent) :
    QLabel(parent),
    unit_(unit) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus); // selectable, but not a stop of the tab order
    SetBackground(*this, background);
    // Copied after SetBackground, so that setPalette below keeps any change made there.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, TextColourOn(background, p));
    p.setColor(QPalette::Text, p.color(QPalette::WindowText));
    setPalette(p);
    setAccessibleName(quantity);
    Clear();
}

int ResultBox::TextWidth() const { return LabelTextWidth(*this); }

void ResultBox::Show(const QString& text) {
    setText(text);
    setAccessibleDescription(text + QLatin1Char(' ') + unit_);
}

// The text is fitted to the font and width of this moment; a later resize does not fit it again.
void ResultBox::ShowFixed(double value, int decimals) {
    Show(FittedFixedText(value, decimals, fontMetrics(), TextWidth()));
}

void ResultBox::ShowGeneral(double value) {
    Show(FittedGeneralText(value, fontMetrics(), TextWidth()));
}

// The description is not left empty, so a reader hears that there is no result yet.
void ResultBox::Clear() {
    clear();
    setAccessibleDescription(QtFreeText("potmax::ResultsText", kNotComputedText));
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ResultMenu"));
    QAction* copy = menu.addAction(tr("Copia"), this, [this] {
        // The selection, or the whole result when nothing is selected.
        const QString chosen = hasSelectedText() ? selectedText() : text();
        if (!chosen.isEmpty())
            QGuiApplication::clipboard()->setText(chosen);
    });
    copy->setEnabled(!text().isEmpty());
    QAction* all = menu.addAction(tr("Seleziona tutto"), this,
                                  [this] { setSelection(0, static_cast<int>(text().size())); });
    all->setEnabled(!text().isEmpty());
    // The extra action stays its owner's: the menu shows it but does not delete it.
    if (extra_) {
        menu.addSeparator();
        menu.addAction(extra_);
    }
    // exec returns only once the menu is closed, so the menu can live on the stack and the lambdas
    // can hold this.
    menu.exec(event->globalPos());
}

} // namespace potmax
