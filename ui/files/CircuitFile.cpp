/*
 * Turns a CircuitDocument into JSON bytes and back, and words each refusal for the user. Reading
 * passes a series of gates in order: what the path names, how many bytes it gives, whether they
 * are a JSON object, and whether its fields make a circuit. The first gate that fails ends in
 * Refused, with the path and one cause. ReadCircuitFields judges the fields and sees the JSON just
 * through the lookups made by LookupIn. Writing builds all the bytes first, holds them to the size
 * limit used for reading, then hands them to WriteWholeFile. Nothing is kept between calls.
 */
#include "ui/files/CircuitFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <filesystem>
#include <system_error>

#include "ui/common/CountForm.h"
#include "ui/common/OutsideText.h"
#include "ui/common/QtFreeText.h"
#include "ui/export/WholeFile.h"

namespace potmax {

namespace {

QString Utf8(const std::string& text) { return ExactUtf8(text); }

// The bytes for the JSON reader, which drops a U+FEFF that begins a string:
// the one that may begin the file is no text of it, any other is escaped so
// that the reader keeps it.
QByteArray KeepingByteOrderMarks(QByteArray bytes) {
    // U+FEFF in UTF-8, three bytes.
    static const QByteArray kMark("\xEF\xBB\xBF");
    // This has to come before the replacement below: a leading mark turned into an escape would
    // stand outside any JSON string, and the whole file would fail to parse.
    if (bytes.startsWith(kMark))
        bytes.remove(0, kMark.size());
    // Each mark grows from three bytes to the six characters of its escape, so the size limit is
    // checked on the bytes as read, before this call.
    return bytes.replace(kMark, QByteArrayLiteral("\\ufeff"));
}

// Why a path that names no file names none: a loop of links and a name the
// system gave in another encoding are no missing file.
QString MissingCause(const QString& path) {
    // The call is made for its error code alone; this overload reports a failure there instead of
    // throwing.
    std::error_code error;
    (void)std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                  error);
    if (error == std::errc::too_many_symbolic_link_levels)
        return QCoreApplication::translate(
            "CircuitFile", "è un giro di collegamenti simbolici che non arriva a nessun file");
    // This character stands where bytes of a name could not be decoded. Encoding the path again
    // gives other bytes than those on disk, so the file is not found under it.
    if (path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate(
            "CircuitFile", "non si può leggere: il suo nome non è scritto in UTF-8");
    return QCoreApplication::translate("CircuitFile", "non esiste");
}

// The function returned holds its own copy of the object, so it stays usable when the argument is
// gone, as with the temporary object of the entries.
FieldLookup LookupIn(const QJsonObject& object) {
    return [object](std::string_view name) {
        const QJsonValue value =
            object.value(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        FieldValue field;
        switch (value.type()) {
            // Undefined means that the key is absent. A JSON null is a value of its own and ends
            // in the default branch: "title": null is Other, not Missing.
            case QJsonValue::Undefined:
                field.kind = FieldValue::Kind::Missing;
                break;
            case QJsonValue::String:
                field.kind = FieldValue::Kind::Text;
                field.text = value.toString().toStdString();
                break;
            case QJsonValue::Double:
                field.kind = FieldValue::Kind::Number;
                field.number = value.toDouble();
                break;
            // Just the kind is passed on; what the object holds is reached through a second lookup
            // made for it.
            case QJsonValue::Object:
                field.kind = FieldValue::Kind::Object;
                break;
            default:
                field.kind = FieldValue::Kind::Other;
                break;
        }
        return field;
    };
}

// Gives the part of the message that follows the path in Refused, so each text begins in lower
// case and has no full stop. None yields an empty string; ReadCircuitFile asks only when there is
// a fault.
QString Cause(const CircuitReading& reading) {
    const QString field = Utf8(reading.field);
    switch (reading.fault) {
        case CircuitFault::None:
            break;
        case CircuitFault::TooLarge:
            return QCoreApplication::translate(
                       "CircuitFile", "è più grande di %1 KiB, troppo per un file di circuito")
                .arg(kCircuitFileLimit / 1024);
        case CircuitFault::NotCircuit:
            return QCoreApplication::translate("CircuitFile",
                                               "non è un file di circuito di potmax");
        case CircuitFault::BadVersion:
            return QCoreApplication::translate("CircuitFile",
                                               "il campo «%1» non è un numero di versione")
                .arg(field);
        case CircuitFault::NewerVersion:
            // Seventeen digits keep a large number readable in full: 1234567 stays so, where the
            // default six digits would give 1.23457e+06.
            return QCoreApplication::translate(
                       "CircuitFile",
                       "è un file di circuito della versione %1, scritto da un potmax più recente; "
                       "questo legge fino alla versione %2")
                .arg(QString::number(reading.version, 'g', 17))
                .arg(kCircuitVersion);
        case CircuitFault::MissingField:
            return QCoreApplication::translate("CircuitFile", "manca il campo «%1»").arg(field);
        case CircuitFault::NotText:
            return QCoreApplication::translate("CircuitFile", "il campo «%1» non è un testo")
                .arg(field);
        case CircuitFault::NotEntries:
            return QCoreApplication::translate("CircuitFile",
                                               "il campo «%1» non raccoglie i testi delle caselle")
                .arg(field);
    }
    return {};
}

// Path and cause go in through one call of arg, which fills both places in a single pass: a file
// named "a%2.potmax" keeps its "%2" as text.
CircuitOpening Refused(const QString& path, const QString& cause) {
    return {std::nullopt,
            QCoreApplication::translate("CircuitFile", "Il file «%1» non è stato aperto: %2.")
                .arg(PathText(path), cause)};
}

} // namespace

QString CircuitFileFilter() {
    return QCoreApplication::translate("CircuitFile", "Circuiti di potmax (*.potmax)");
}

CircuitOpening ReadCircuitFile(const QString& path) {
    const QFileInfo info(path);
    // Asked before the test for an ordinary file, which a folder would fail too, so that a folder
    // gets its own words.
    if (info.isDir())
        return Refused(path, QCoreApplication::translate("CircuitFile", "è una cartella"));
    // exists() follows links, so a link to nothing and a loop of links both come here;
    // MissingCause tells them apart.
    if (!info.exists())
        return Refused(path, MissingCause(path));
    // A device or a pipe could never end, or never begin.
    if (!info.isFile())
        return Refused(path, QCoreApplication::translate("CircuitFile", "non è un file ordinario"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, QCoreApplication::translate("CircuitFile", "non si può leggere (%1)")
                                 .arg(file.errorString()));
    // One byte past the limit tells a file too large, whatever its size says.
    const QByteArray bytes = file.read(static_cast<qint64>(kCircuitFileLimit) + 1);
    // A failed read can still return some bytes or none. Without this check they would go to the
    // parser and a disk error would be reported as a file of the wrong kind.
    if (file.error() != QFileDevice::NoError)
        return Refused(path, QCoreApplication::translate("CircuitFile", "non si può leggere (%1)")
                                 .arg(file.errorString()));

    CircuitReading reading;
    // Exactly kCircuitFileLimit bytes are accepted. One more is refused here, so text cut off by
    // the bounded read never reaches the parser.
    if (static_cast<std::size_t>(bytes.size()) > kCircuitFileLimit) {
        reading.fault = CircuitFault::TooLarge;
    } else {
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(KeepingByteOrderMarks(bytes), &error);
        // An empty file is a parse error, and a top-level array is valid JSON but no object: both
        // are refused as not being a circuit.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            reading.fault = CircuitFault::NotCircuit;
        } else {
            const QJsonObject top = document.object();
            // toObject() gives an empty object when the entries are absent or of another type. The
            // second lookup then finds every name missing, while the first still tells which kind
            // the field itself has.
            reading = ReadCircuitFields(
                LookupIn(top), LookupIn(top.value(QLatin1String(kEntriesField)).toObject()));
        }
    }
    if (reading.fault != CircuitFault::None)
        return Refused(path, Cause(reading));
    return {std::move(reading.circuit), {}};
}

// Checks no size; WriteCircuitFile does. QJsonObject keeps its keys sorted, so the order of the
// insertions below does not show in the file.
QByteArray CircuitFileBytes(const CircuitDocument& circuit) {
    QJsonObject entries;
    // Each row pairs a JSON name with a pointer to a member of the entries, so a field added to
    // the table is written without a change here.
    for (const EntryField& field : kEntryFields)
        entries.insert(QLatin1String(field.name), Utf8(circuit.entries.*field.text));
    QJsonObject top;
    top.insert(
        QLatin1String(kFormatField),
        QString::fromLatin1(kCircuitFormat.data(), static_cast<qsizetype>(kCircuitFormat.size())));
    top.insert(QLatin1String(kVersionField), kCircuitVersion);
    // An empty title or note leaves its field out: a circuit with neither has just the format, the
    // version and the entries.
    if (!circuit.title.empty())
        top.insert(QLatin1String(kTitleField), Utf8(circuit.title));
    if (!circuit.note.empty())
        top.insert(QLatin1String(kNoteField), Utf8(circuit.note));
    top.insert(QLatin1String(kEntriesField), entries);
    // The indentation counts towards the size limit, since WriteCircuitFile measures these very
    // bytes.
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// The size is checked before anything touches the disk, so a circuit that is too long leaves an
// existing file of that name as it was.
QString WriteCircuitFile(const QString& path, const CircuitDocument& circuit) {
    const QByteArray bytes = CircuitFileBytes(circuit);
    // A file this program would refuse to open is not written.
    // The entries of a window never hold the 2 GiB an int would not count.
    if (static_cast<std::size_t>(bytes.size()) > kCircuitFileLimit)
        return QCoreApplication::translate(
                   "CircuitFile",
                   "Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi "
                   "(il file sarebbe di %n byte, al più %2).",
                   nullptr, CountForm(bytes.size()))
            .arg(PathText(path))
            .arg(kCircuitFileLimit);
    const FileOutcome outcome = WriteWholeFile(path, bytes);
    return outcome.result == WriteResult::Written ? QString() : FailureText(outcome.failure);
}

} // namespace potmax
