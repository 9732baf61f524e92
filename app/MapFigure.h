#pragma once

#include <QString>

namespace potmax {

// potmax --salva-mappa FILE [CIRCUITO.potmax]: the power map's whole figure
// (the map, its scale, both sections and the caption) of the circuit file, or
// of the starting entries, as the map window draws it, written whole to FILE
// as PNG, SVG or PDF by its extension; no window comes on screen. Returns the
// exit status: 0 written, 1 when the circuit or the file fails, 2 for a name
// of no known picture type; a failure's one line goes to stderr.
int SaveMapFigure(const QString& target, const QString& circuitFile);

} // namespace potmax
