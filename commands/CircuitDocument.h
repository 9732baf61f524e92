#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "commands/EntryTexts.h"

// A circuit kept in a file: the seven entry texts exactly as typed, with an
// optional title and note. The file is a small JSON object:
//
//   {"formato": "potmax-circuito", "versione": 1, "titolo": "...", "nota": "...",
//    "dati": {"E": "100", "Re": "50", "Xe": "20", "RL": "50", "XL": "-20",
//             "N": "300", "k": "10"}}
//
// The JSON itself is read by the ui layer; the rules on its fields are here.
namespace potmax {

struct CircuitDocument {
    EntryTexts entries;
    std::string title; // empty when the file has none
    std::string note;
};

inline constexpr std::string_view kCircuitFormat = "potmax-circuito";
inline constexpr int kCircuitVersion = 1;
// Larger files are refused unread: a circuit is a few hundred bytes.
inline constexpr std::size_t kCircuitFileLimit = 64 * 1024;

inline constexpr char kFormatField[] = "formato";
inline constexpr char kVersionField[] = "versione";
inline constexpr char kTitleField[] = "titolo";
inline constexpr char kNoteField[] = "nota";
inline constexpr char kEntriesField[] = "dati";

// The entries under "dati", by the names of the window's labels.
struct EntryField {
    const char* name;
    std::string EntryTexts::*text;
};
inline constexpr EntryField kEntryFields[] = {
    {"E", &EntryTexts::E},   {"Re", &EntryTexts::Re}, {"Xe", &EntryTexts::Xe},
    {"RL", &EntryTexts::RL}, {"XL", &EntryTexts::XL}, {"N", &EntryTexts::N},
    {"k", &EntryTexts::k},
};

// One field of the JSON object as the reader found it.
struct FieldValue {
    enum class Kind { Missing, Text, Number, Object, Other };
    Kind kind = Kind::Missing;
    std::string text; // Text, in UTF-8
    double number = 0.0;
};
using FieldLookup = std::function<FieldValue(std::string_view name)>;

enum class CircuitFault {
    None,
    TooLarge,     // more than kCircuitFileLimit bytes
    NotCircuit,   // not JSON, not an object, or another format
    BadVersion,   // the version is not a whole number from 1
    NewerVersion, // written by a later potmax
    MissingField,
    NotText,    // a field that has to be a text is something else
    NotEntries, // "dati" is not an object
};

struct CircuitReading {
    CircuitFault fault = CircuitFault::None;
    std::string field; // the field of a MissingField, NotText or NotEntries
    double version = 0.0;
    CircuitDocument circuit; // when fault is None
};

// The rules, in the order a reader meets them: the format, the version, the
// entries, then the title and the note. top looks up the object's fields,
// entries those of its "dati" object (asked only when it is one).
CircuitReading ReadCircuitFields(const FieldLookup& top, const FieldLookup& entries);

// The name "Salva circuito…" offers: the circuit's title, or untitled when it
// has none, with every '/' (which no file name holds) made a '-'.
std::string SuggestedFileName(std::string_view title, std::string_view untitled);

} // namespace potmax
