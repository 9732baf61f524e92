#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "commands/CircuitDocument.h"

// Circuit files (.potmax) on disk: read whole and checked before anything
// is used, written whole or not at all.
namespace potmax {

struct CircuitOpening {
    std::optional<CircuitDocument> circuit;
    QString message; // when there is no circuit: the file and the cause, in Italian
};

CircuitOpening ReadCircuitFile(const QString& path);

// The circuit as the JSON text of its file.
QByteArray CircuitFileBytes(const CircuitDocument& circuit);

// Writes the file; empty when it is written, else the one message to show.
QString WriteCircuitFile(const QString& path, const CircuitDocument& circuit);

// The file type for the dialogs: "Circuiti di potmax (*.potmax)" and "potmax".
QString CircuitFileFilter();
inline constexpr char kCircuitSuffix[] = "potmax";

} // namespace potmax
