/*
 * Builds the read-only text panel and fills it with a circuit's figures or with a message. The
 * figures are computed anew from the circuit and the grid run at each call, then put into text by
 * helpers shared by the panel and the clipboard, which differ in digits and in the parts included.
 * What is shown is also set as the accessible description.
 */
#include "ui/map/MapPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "core/map/MapFigures.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/LessonOverlay.h"
#include "ui/map/MapTexts.h"

namespace potmax {

namespace {

// A unit never left alone at the start of a wrapped line.
QString KeepUnitsWithNumbers(QString text) {
    // The lookahead matches only the space, and only before a whole unit: the one in "5 W," is
    // replaced, the one in "5 Watt" is not.
    const QRegularExpression beforeUnit(QStringLiteral(" (?=(Ω|W|%|%1|Hz|[pnµm]?[HF])(\\W|$))")
                                            .arg(QRegularExpression::escape(VoltUnit())));
    return text.replace(beforeUnit, QStringLiteral("\u00a0"));
}

} // namespace

MapPanel NewMapPanel(int leastWidth) {
    auto* panel = new QPlainTextEdit;
    panel->setObjectName(QStringLiteral("MapPanel"));
    panel->setAccessibleName(
        QCoreApplication::translate("potmax::PowerMapWindow", "Valori della mappa"));
    panel->setReadOnly(true);
    // Selectable by the mouse, with no caret: nothing here is typed.
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setCursorWidth(0);
    panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel->setMinimumWidth(leastWidth);
    // The menu is made of the panel's own actions, in the order added, in place of the standard
    // one.
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QCoreApplication::translate("potmax::PowerMapWindow", "Copia"), panel);
    copy->setObjectName(QStringLiteral("CopyPanelAction"));
    QObject::connect(copy, &QAction::triggered, panel, &QPlainTextEdit::copy);
    panel->addAction(copy);
    // Left unconnected here and returned for the caller to connect; as the panel's child it lives
    // no longer than the panel.
    auto* exact = new QAction(
        QCoreApplication::translate("potmax::PowerMapWindow", "Copia valori esatti"), panel);
    exact->setObjectName(QStringLiteral("CopyExactAction"));
    panel->addAction(exact);
    return {panel, exact};
}

void ShowPanel(QPlainTextEdit& panel, const Circuit& c, const std::optional<GridRun>& run,
               int digits, double frequency) {
    const map::MapFigures f = map::ComputeMapFigures(c, run);
    const QString text = PanelText({c, f, run, digits, frequency}) + QStringLiteral("\n\n") +
                         ConstrainedOptimaText(c, digits, frequency) + QStringLiteral("\n\n") +
                         LessonOverlay::DotsTip(c, run);
    // Spoken with plain spaces; shown with the units held to their numbers.
    const QString shown = KeepUnitsWithNumbers(text);
    if (panel.toPlainText() != shown)
        panel.setPlainText(shown);
    panel.setAccessibleDescription(text);
}

// Replaces the description too, or a screen reader would go on reading the figures of before.
void ShowPanelMessage(QPlainTextEdit& panel, const QString& text) {
    panel.setPlainText(text);
    panel.setAccessibleDescription(text);
}

QString ExactValuesText(const LiveResult& live, const std::optional<GridRun>& run) {
    if (!live.circuit)
        return QString::fromStdString(live.message);
    // 17 significant digits are enough to read back the same double. The spaces before units stay
    // plain here, and the note on the grid's dots is left out.
    const map::MapFigures f = map::ComputeMapFigures(*live.circuit, run);
    return PanelText({*live.circuit, f, run, 17}) + QStringLiteral("\n\n") +
           ConstrainedOptimaText(*live.circuit, 17);
}

} // namespace potmax
