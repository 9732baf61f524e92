// Files that cannot be written: each failure names the file and its cause in
// one message, leaves no file behind and an existing one as it was, and the
// next file is written as usual.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/GridRun.h"
#include "core/PowerGrid.h"
#include "core/csv/GridCsvWriter.h"
#include "tests/ui/export/FaultyPlaces.h"
#include "ui/export/ExportProgress.h"
#include "ui/export/GridCsvFile.h"
#include "ui/export/WholeFile.h"

using namespace potmax;
using namespace potmax::testing;
using Cause = FileFailure::Cause;

namespace {

// The tests put this in the target before a write that must fail and compare it afterwards. No
// writer used here produces this text, so finding it again proves that the old file was left
// alone.
const QByteArray kOld = "contenuto di prima\n";
// On a folder the execute bits are what lets a user pass through it to the files inside. There are
// no write bits here, so adding this to a mode opens the way in without allowing changes.
constexpr QFile::Permissions kReachable =
    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A file that is absent or cannot be opened gives "<missing>" and not an empty array, which would
// look the same as a file emptied by mistake.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The checks return from this helper only, so after a failure here the calling test still runs on,
// already marked as failed. The file is flushed and closed when f goes out of scope.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Hidden entries are listed too, so that a temporary file left behind shows up even if its name
// starts with a dot. Sorting by name lets two listings be compared directly.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Builds a circuit whose power grid is already computed for N = n. QVERIFY cannot be used in a
// function that returns a value, so a failed computation ends the whole program with qFatal.
std::unique_ptr<CircuitState> Grid(Integer n) {
    auto s = std::make_unique<CircuitState>();
    s->E = 100;
    s->Re = 50;
    s->Xe = 20;
    s->k = 10;
    s->N = n;
    if (ComputePowerGrid(*s) != ComputeStatus::Ok)
        qFatal("grid not filled");
    return s;
}

// A state that has no grid run to describe gives a default GridRun instead of an empty optional.
GridRun RunOf(const CircuitState& s) { return DescribeGridRun(s).value_or(GridRun{}); }

// Selects the writer under test. It goes through the data tables as an int and is cast back before
// Write gets it.
enum class What { Picture, Csv };

} // namespace

class FileFailures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A default-constructed QLocale now groups digits the Italian way, as fullDisk expects in
        // the message: 1048576 bytes read 1.048.576.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(root_.isValid());
        // The unprivileged user (still in root's group) must reach the folders.
        QFile::setPermissions(root_.path(), QFile::permissions(root_.path()) | kReachable);
        // Shared by the tests that go through Write, which only read it. The two cancel tests
        // build larger grids of their own.
        grid_ = Grid(300);
    }

    // Each cause is tried with both writers, which must fail with the same cause and the same
    // sentence. In the message, %1 stands for the full path and %2 for the folder that holds it.
    void causes_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("message");
        for (const What w : {What::Picture, What::Csv}) {
            // The tag keeps the row names apart, and causes() names its folder after the row. Row
            // names must therefore be unique and usable as folder names.
            const char* tag = w == What::Picture ? "picture" : "csv";
            const int k = static_cast<int>(w);
            QTest::addRow("%s, missing folder", tag)
                << k << "non c'è/piano" << static_cast<int>(Cause::NoFolder)
                << "Il file «%1» non è stato salvato: la cartella «%2» non esiste.";
            QTest::addRow("%s, a folder of that name", tag)
                << k << "cartella" << static_cast<int>(Cause::IsFolder)
                << "Il file «%1» non è stato salvato: con questo nome c'è già una cartella.";
            // 300 letters are over the usual limit of 255 for one name, and in UTF-8 each "à"
            // takes two bytes, so the name is 600 bytes long.
            QTest::addRow("%s, name too long", tag)
                << k << QString(300, QChar(u'à')) << static_cast<int>(Cause::BadName)
                << "Il file «%1» non è stato salvato: il nome non si può usare per un file.";
        }
    }
    void causes() {
        QFETCH(int, what);
        QFETCH(QString, name);
        QFETCH(int, cause);
        QFETCH(QString, message);
        // Each row works in its own folder, so what one row creates cannot disturb another row's
        // listing.
        const QString folder =
            root_.filePath(QStringLiteral("casi %1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        // This is the obstacle for the row whose target is "cartella". The other rows have it too,
        // and it is part of the listing taken next.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("cartella")));
        const QStringList before = Entries(folder);
        const QString path = folder + QLatin1Char('/') + name;
        const FileOutcome outcome = Write(static_cast<What>(what), path);
        QCOMPARE(outcome.result, WriteResult::Failed);
        QCOMPARE(static_cast<int>(outcome.failure.cause), cause);
        // The placeholders are filled with the paths used in this row. For "non c'è/piano" the
        // second one becomes the path down to "non c'è", the folder that was not created.
        QCOMPARE(FailureText(outcome.failure),
                 QString(message)
                     .replace(QLatin1String("%1"), path)
                     .replace(QLatin1String("%2"), QFileInfo(path).path()));
        QCOMPARE(Entries(folder), before);
        WritesAfterwards(folder);
    }

    void readOnly_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("folderReadOnly"); // else the old file is
        for (const What w : {What::Picture, What::Csv}) {
            const char* tag = w == What::Picture ? "picture" : "csv";
            QTest::addRow("%s, read-only folder", tag) << static_cast<int>(w) << true;
            QTest::addRow("%s, read-only file", tag) << static_cast<int>(w) << false;
        }
    }
    // The old file is written first, then the permissions are taken away, and the write runs
    // without privilege, because root may write whatever the permission bits say.
    void readOnly() {
        QFETCH(int, what);
        QFETCH(bool, folderReadOnly);
        const QString folder =
            root_.filePath(QStringLiteral("sola lettura %1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/piano");
        Put(path, kOld);
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | kReachable;
        if (folderReadOnly) {
            QVERIFY(QFile::setPermissions(folder, readable));
        } else {
            // The folder stays writable for everyone, so the file's own mode is the only obstacle.
            // In such a folder a rename could replace even a read-only file, which is why this
            // case is tried apart from the read-only folder.
            QVERIFY(QFile::setPermissions(folder, readable | QFile::WriteOwner | QFile::WriteGroup |
                                                      QFile::WriteOther));
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // Declared outside the block because the checks need it after the WithoutPrivilege object
        // is gone, and that object must be gone before the permissions are set back.
        FileOutcome outcome;
        {
            WithoutPrivilege unprivileged;
            if (!unprivileged.Works())
                QSKIP("cannot give up the right to write into read-only places");
            outcome = Write(static_cast<What>(what), path);
        }
        // The owner needs write permission again, or WritesAfterwards could not create its file
        // here and the temporary folder could not be emptied at the end.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(outcome.result, WriteResult::Failed);
        QCOMPARE(outcome.failure.cause, folderReadOnly ? Cause::NoPermission : Cause::ReadOnlyFile);
        const QString cause =
            folderReadOnly
                ? QStringLiteral("manca il permesso di scrivere nella cartella «%1».").arg(folder)
                : QStringLiteral("il file che c'è già è di sola lettura.");
        QCOMPARE(FailureText(outcome.failure),
                 QStringLiteral("Il file «%1» non è stato salvato: ").arg(path) + cause);
        QCOMPARE(Read(path), kOld);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("piano")});
        WritesAfterwards(folder);
    }

    void fullDisk_data() {
        QTest::addColumn<int>("what");
        QTest::newRow("picture") << static_cast<int>(What::Picture);
        QTest::newRow("csv") << static_cast<int>(What::Csv);
    }
    void fullDisk() {
        QFETCH(int, what);
        const QString folder =
            root_.filePath(QStringLiteral("piena %1").arg(QTest::currentDataTag()));
        // The order matters from here on: the old file is put in place while there is room, then
        // the space is filled, then the write is tried.
        FullFileSystem full(folder);
        qInfo("%s", full.Mounted() ? "full tmpfs" : "file size limit");
        const QString path = folder + QStringLiteral("/piano è");
        Put(path, kOld);
        // The size the failure must report: 1 << 20 = 1048576 bytes for the picture, and for the
        // CSV the size computed from the same grid, run and dialect that Write uses.
        const std::uint64_t needed =
            static_cast<What>(what) == What::Picture
                ? static_cast<std::uint64_t>(Picture().size())
                : csv::GridCsvSize(grid_->PowerGrid, RunOf(*grid_), csv::Dialect::Italian,
                                   *std::make_unique<csv::CsvControl>());
        full.Fill();
        const FileOutcome outcome = Write(static_cast<What>(what), path);
        // Comes before the checks, because a QCOMPARE that fails returns from the test at once.
        full.EndLimit();
        QCOMPARE(outcome.result, WriteResult::Failed);
        QCOMPARE(outcome.failure.cause, Cause::NoRoom);
        QCOMPARE(outcome.failure.neededBytes, needed);
        QCOMPARE(FailureText(outcome.failure),
                 QStringLiteral("Il file «%1» non è stato salvato: lo spazio sul disco non "
                                "basta, ne servono %2 byte.")
                     .arg(path, QLocale().toString(static_cast<qulonglong>(needed))));
        QCOMPARE(Read(path), kOld);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("piano è")});
        WritesAfterwards(folder);
    }

    // Cancelled half way: no file, the old one kept, the writer stopped early.
    // A cancel that comes once some rows are in the temporary file: the
    // writer stops after the block it was handing over, and neither the
    // rows written nor the temporary file are left.
    void cancelWhileWriting() {
        const auto big = Grid(1000);
        const GridRun run = RunOf(*big);
        const QString folder = root_.filePath(QStringLiteral("annullata"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/griglia.csv");
        Put(path, kOld);
        csv::CsvControl control;
        control.cancel = true; // seen after each block handed to the file
        const FileOutcome outcome =
            WriteGridCsvFile(path, csv::Dialect::Italian, big->PowerGrid, run, control);
        QCOMPARE(outcome.result, WriteResult::Cancelled);
        // Cancel was set before the writing began, so a full row count would mean that the writer
        // had ignored it.
        QVERIFY(control.rowsWritten.load() < csv::GridCsvRowCount(run));
        QCOMPARE(Read(path), kOld);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("griglia.csv")});
    }

    // The cancel from the event thread, as "Annulla" gives it, at whatever
    // point the writer has come to: either the writing was over first and
    // the file is the new one, whole, or it is cancelled and the old file
    // stays; never anything between.
    void cancelFromAnotherThread() {
        const auto big = Grid(1000);
        const GridRun run = RunOf(*big);
        const QString folder = root_.filePath(QStringLiteral("annullata-altrove"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/griglia.csv");
        Put(path, kOld);
        csv::CsvControl control;
        const std::int64_t total = csv::GridCsvRowCount(run);
        // With interval 0 the timer fires each time the event loop comes round, so it keeps
        // polling the row count while RunWithProgress waits for the writer.
        QTimer halfway;
        halfway.setInterval(0);
        connect(&halfway, &QTimer::timeout, &halfway, [&] {
            if (control.rowsWritten.load() >= total / 2)
                control.cancel = true;
        });
        halfway.start();
        const FileOutcome outcome = RunWithProgress(nullptr, total, control, [&] {
            return WriteGridCsvFile(path, csv::Dialect::Italian, big->PowerGrid, run, control);
        });
        halfway.stop();
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("griglia.csv")});
        if (outcome.result == WriteResult::Written) {
            QCOMPARE(control.rowsWritten.load(), total);
            QVERIFY(Read(path).startsWith("RL;XL;P\n"));
            // One line per row plus the heading line, hence total + 1 line ends.
            QCOMPARE(Read(path).count('\n'), total + 1);
        } else {
            QCOMPARE(outcome.result, WriteResult::Cancelled);
            QCOMPARE(Read(path), kOld);
        }
    }

private:
    static QByteArray Picture() { return QByteArray(1 << 20, 'x'); }

    // The control is new for each call and nobody sets its cancel flag, so a CSV written through
    // here can end as written or failed but is not cancelled.
    FileOutcome Write(What what, const QString& path) {
        if (what == What::Picture)
            return WriteWholeFile(path, Picture());
        csv::CsvControl control;
        return WriteGridCsvFile(path, csv::Dialect::Italian, grid_->PowerGrid, RunOf(*grid_),
                                control);
    }

    // The program keeps working: a small file in the same folder is written.
    void WritesAfterwards(const QString& folder) {
        const QString path = folder + QStringLiteral("/dopo");
        QCOMPARE(WriteWholeFile(path, "ok").result, WriteResult::Written);
        QCOMPARE(Read(path), QByteArray("ok"));
        // Removed again so that the folder is as it was before this check.
        QFile::remove(path);
    }

    QTemporaryDir root_;
    std::unique_ptr<CircuitState> grid_;
};

QTEST_MAIN(FileFailures)
#include "test_file_failures.moc"
