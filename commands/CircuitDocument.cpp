/*
 * Turns the fields of a saved circuit, fetched through two lookups, into a CircuitReading, and
 * makes a file name from a title. The checks go from the format to the version, the entries group,
 * each entry and last the title and note. The first fault ends the reading and returns without the
 * texts read so far.
 */
#include "commands/CircuitDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace potmax {

namespace {

using Kind = FieldValue::Kind;

CircuitReading Fault(CircuitFault fault, std::string field = {}) {
    CircuitReading reading;
    reading.fault = fault;
    reading.field = std::move(field);
    return reading;
}

} // namespace

CircuitReading ReadCircuitFields(const FieldLookup& top, const FieldLookup& entries) {
    const FieldValue format = top(kFormatField);
    if (format.kind != Kind::Text || format.text != kCircuitFormat)
        return Fault(CircuitFault::NotCircuit);

    const FieldValue version = top(kVersionField);
    if (version.kind == Kind::Missing)
        return Fault(CircuitFault::MissingField, kVersionField);
    // Written as a negated comparison so that NaN fails too; 0 and 1.5 are also refused.
    if (version.kind != Kind::Number || !(version.number >= 1.0) ||
        version.number != std::floor(version.number))
        return Fault(CircuitFault::BadVersion, kVersionField);
    // Tested before the entries, so that a newer file is reported as newer and not as lacking a
    // field.
    if (version.number > kCircuitVersion) {
        CircuitReading newer = Fault(CircuitFault::NewerVersion, kVersionField);
        newer.version = version.number;
        return newer;
    }

    const FieldValue group = top(kEntriesField);
    if (group.kind == Kind::Missing)
        return Fault(CircuitFault::MissingField, kEntriesField);
    if (group.kind != Kind::Object)
        return Fault(CircuitFault::NotEntries, kEntriesField);

    CircuitReading reading;
    for (const EntryField& field : kEntryFields) {
        FieldValue value = entries(field.name);
        if (value.kind == Kind::Missing)
            return Fault(CircuitFault::MissingField, field.name);
        if (value.kind != Kind::Text)
            return Fault(CircuitFault::NotText, field.name);
        reading.circuit.entries.*field.text = std::move(value.text);
    }
    // Title and note are optional: a missing one keeps its default, but one that is not text is
    // still a fault.
    for (const auto& [name, text] : {std::pair{kTitleField, &CircuitDocument::title},
                                     std::pair{kNoteField, &CircuitDocument::note}}) {
        FieldValue value = top(name);
        if (value.kind == Kind::Missing)
            continue;
        if (value.kind != Kind::Text)
            return Fault(CircuitFault::NotText, name);
        reading.circuit.*text = std::move(value.text);
    }
    reading.version = version.number;
    return reading;
}

std::string SuggestedFileName(std::string_view title, std::string_view untitled) {
    // The slash is replaced in either name, since it would separate directories: "R/L" becomes
    // "R-L". No extension is added.
    std::string name(title.empty() ? untitled : title);
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

} // namespace potmax
