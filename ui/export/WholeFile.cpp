/*
 * Writes a file under a temporary name and puts it in place only at Commit, so an abandoned or
 * failed write leaves an existing file as it was. The order is Open, then Write as often as
 * needed, then Commit; a false from one of them ends the sequence, with the temporary file already
 * discarded. Failure then combines the saved errno with the present state of the path into a
 * cause, and FailureText makes an Italian sentence of it. WriteWholeFile runs the whole sequence
 * for bytes already in memory.
 */
#include "ui/export/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <cerrno>
#include <climits>

#include "ui/common/CountForm.h"
#include "ui/common/OutsideText.h"

namespace potmax {

namespace {

using Cause = FileFailure::Cause;

QString Quoted(const QString& path) {
    return QCoreApplication::translate("potmax::WholeFile", "«%1»").arg(PathText(path));
}

// The limits count encoded bytes, not characters: in UTF-8 130 letters è take 260 bytes and pass a
// NAME_MAX of 255. PATH_MAX includes the closing zero byte, hence >= there and > for the name. A
// path ending in a slash has an empty file name.
bool NameUnusable(const QString& path) {
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    return info.fileName().isEmpty() || path.contains(QChar(0)) || name.size() > NAME_MAX ||
           QFile::encodeName(path).size() >= PATH_MAX || name == "." || name == "..";
}

// Groups the errors by what the user can do about them, so a read-only file system counts as a
// missing permission and a file size limit as missing room. Zero, when no error was set, falls to
// Other.
Cause FromErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return Cause::NoPermission;
        case ENOENT:
        case ENOTDIR:
            return Cause::NoFolder;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Cause::NoRoom;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return Cause::BadName;
        case EISDIR:
            return Cause::IsFolder;
        default:
            return Cause::Other;
    }
}

} // namespace

QString FailureText(const FileFailure& f) {
    const QString head =
        QCoreApplication::translate("potmax::WholeFile", "Il file %1 non è stato salvato: ")
            .arg(Quoted(f.path));
    const QString folder = Quoted(QFileInfo(f.path).path());
    switch (f.cause) {
        case Cause::NoPermission:
            return head +
                   QCoreApplication::translate("potmax::WholeFile",
                                               "manca il permesso di scrivere nella cartella %1.")
                       .arg(folder);
        case Cause::ReadOnlyFile:
            return head + QCoreApplication::translate("potmax::WholeFile",
                                                      "il file che c'è già è di sola lettura.");
        case Cause::NoFolder:
            return head +
                   QCoreApplication::translate("potmax::WholeFile", "la cartella %1 non esiste.")
                       .arg(folder);
        case Cause::NoRoom:
            // A count past an int is many bytes in either language.
            if (f.neededBytes > static_cast<std::uint64_t>(INT_MAX))
                return head + QCoreApplication::translate(
                                  "potmax::WholeFile",
                                  "lo spazio sul disco non basta, ne servono %1 byte.")
                                  .arg(QLocale().toString(static_cast<qulonglong>(f.neededBytes)));
            return head + QCoreApplication::translate(
                              "potmax::WholeFile",
                              "lo spazio sul disco non basta, ne servono %Ln byte.", nullptr,
                              CountForm(f.neededBytes));
        case Cause::BadName:
            return head + QCoreApplication::translate("potmax::WholeFile",
                                                      "il nome non si può usare per un file.");
        case Cause::IsFolder:
            return head + QCoreApplication::translate("potmax::WholeFile",
                                                      "con questo nome c'è già una cartella.");
        case Cause::Other:
            // Other has no sentence of its own; the system's text follows the head below.
            break;
    }
    return head + f.systemText + QLatin1Char('.');
}

WholeFile::WholeFile(const QString& path) : path_(path), file_(path) {
    // Without this QSaveFile could write straight into the existing file where it cannot create a
    // temporary one, and a failure halfway would destroy the old content.
    file_.setDirectWriteFallback(false);
}

WholeFile::~WholeFile() { Discard(); }

// Keeps the error text before Discard, whose calls on the same file could change it. It returns
// false so that callers can fail in one statement.
bool WholeFile::Failed(int error) {
    error_ = error;
    systemText_ = file_.errorString();
    Discard();
    return false;
}

bool WholeFile::Open() {
    // Refused before the system is asked; this error number leads to the BadName cause, as Failure
    // finds too.
    if (NameUnusable(path_))
        return Failed(ENAMETOOLONG);
    errno = 0;
    // Unbuffered, so that a full disk shows up in the Write that meets it, while errno still
    // belongs to that call. errno is cleared first because a success does not reset it.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(errno);
    open_ = true;
    return true;
}

// Goes on after a partial write with the bytes that remain. A return of 0 counts as a failure,
// otherwise the loop might never end. A size of 0 succeeds without touching the file.
bool WholeFile::Write(const char* data, std::size_t size) {
    while (size > 0) {
        errno = 0;
        const qint64 n = file_.write(data, static_cast<qint64>(size));
        if (n <= 0)
            return Failed(errno);
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool WholeFile::Commit() {
    errno = 0;
    if (!file_.commit()) {
        // Cleared before Failed, so that its Discard does not commit a second time.
        open_ = false;
        return Failed(errno);
    }
    open_ = false;
    return true;
}

// Does nothing unless a write is open, so the destructor can call it after a Commit or an earlier
// failure.
void WholeFile::Discard() {
    if (open_) {
        file_.cancelWriting();
        file_.commit(); // with writing cancelled: removes the temporary file
        open_ = false;
    }
}

// Looks at the path first and at errno only when the path explains nothing, since the path tells
// more: a read-only file and a locked folder can give the same error number. The order matters
// too, as a folder must exist before its permission means something. What remains is Other, with
// the system's text.
FileFailure WholeFile::Failure(std::uint64_t neededBytes) const {
    FileFailure f;
    f.path = path_;
    f.neededBytes = neededBytes;
    f.systemText = systemText_;
    const QFileInfo info(path_);
    const QFileInfo folder(info.path());
    if (NameUnusable(path_))
        f.cause = Cause::BadName;
    else if (info.isDir())
        f.cause = Cause::IsFolder;
    else if (!folder.exists() || !folder.isDir())
        f.cause = Cause::NoFolder;
    else if (!folder.isWritable())
        f.cause = Cause::NoPermission;
    else if (info.exists() && !info.isWritable())
        f.cause = Cause::ReadOnlyFile;
    else if (const Cause c = FromErrno(error_); c != Cause::Other)
        f.cause = c;
    else if (neededBytes > written_ && QStorageInfo(folder.absoluteFilePath()).bytesAvailable() <
                                           static_cast<qint64>(neededBytes - written_))
        f.cause = Cause::NoRoom;
    return f;
}

FileOutcome WriteWholeFile(const QString& path, const QByteArray& bytes) {
    WholeFile file(path);
    const auto size = static_cast<std::uint64_t>(bytes.size());
    // The chain stops at the first step that fails, and Failure must be asked while file still
    // exists. The full size goes with it, so the message can say how many bytes are needed.
    if (file.Open() && file.Write(bytes.constData(), bytes.size()) && file.Commit())
        return {};
    return {WriteResult::Failed, file.Failure(size)};
}

} // namespace potmax
