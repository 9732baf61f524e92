#pragma once

#include <QString>
#include <optional>

#include "commands/CommandFront.h"
#include "core/Circuit.h"
#include "core/GridRun.h"

class QAction;
class QPlainTextEdit;

namespace potmax {

// The map's panel of figures: read-only text, selectable by the mouse, with
// "Copia" and "Copia valori esatti" in its context menu.
struct MapPanel {
    QPlainTextEdit* text = nullptr;
    QAction* copyExact = nullptr; // the window gives it the clipboard
};

MapPanel NewMapPanel(int leastWidth);

// The figures of circuit c in the digits chosen, each reactance with its
// component at the frequency: the load and the optima, the grid's when run
// is of c, the constrained optima and why the grid's loads are drawn.
void ShowPanel(QPlainTextEdit& panel, const Circuit& c, const std::optional<GridRun>& run,
               int digits, double frequency);
// A message in place of the figures.
void ShowPanelMessage(QPlainTextEdit& panel, const QString& text);

// The same figures with 17 digits for the clipboard, or why there are none.
QString ExactValuesText(const LiveResult& live, const std::optional<GridRun>& run);

} // namespace potmax
