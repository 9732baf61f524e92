#pragma once

#include <QString>
#include <vector>

#include "commands/CircuitDocument.h"

namespace potmax {

// The circuits of the "Esempi" menu, in its order: the name is the item's
// text and the title, the description its status tip and the note.
struct CircuitExample {
    QString name;
    QString description;
    CircuitDocument circuit;
};

std::vector<CircuitExample> CircuitExamples();

} // namespace potmax
