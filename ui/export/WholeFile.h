#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cstdint>

namespace potmax {

// Why a file could not be written, for the one message the user gets.
struct FileFailure {
    enum class Cause {
        NoPermission, // on the folder
        ReadOnlyFile, // the file already there
        NoFolder,     // the folder of the file does not exist
        NoRoom,       // disk full, or the file is larger than allowed
        BadName,      // a name the system cannot use
        IsFolder,     // the name is that of a folder
        Other,
    };
    Cause cause = Cause::Other;
    QString path;
    std::uint64_t neededBytes = 0; // the whole file, when known (NoRoom)
    QString systemText;            // the system's own words (Other)
};

// "Il file «/tmp/a.csv» non è stato salvato: …", in Italian.
QString FailureText(const FileFailure& failure);

// A file written through QSaveFile: it appears whole on Commit, or not at
// all; until then an existing file of that name stays as it was. Each step
// reports the cause of a failure. Usable from one thread at a time.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    ~WholeFile(); // without Commit: nothing written, nothing left behind

    bool Open();
    bool Write(const char* data, std::size_t size);
    bool Commit();
    void Discard();

    // After a step returned false. neededBytes: the size of the whole file.
    FileFailure Failure(std::uint64_t neededBytes) const;

private:
    bool Failed(int error);

    QString path_;
    QSaveFile file_;
    std::uint64_t written_ = 0;
    int error_ = 0; // errno of the failed step
    QString systemText_;
    bool open_ = false;
};

enum class WriteResult { Written, Cancelled, Failed };

struct FileOutcome {
    WriteResult result = WriteResult::Written;
    FileFailure failure; // when Failed
};

// bytes as the whole content of the file at path.
FileOutcome WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace potmax
