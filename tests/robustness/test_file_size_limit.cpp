// Under a limit on the size of the files the process may write (ulimit -f),
// the exports fail with the message of a full disk: the signal the kernel
// sends for such a write does not end the program, and the file already
// there stays as it was.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/resource.h>

#include "ChildRun.h"
#include "DialogAnswerer.h"
#include "app/StartUp.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr char kChildFlag[] = "--exports-under-a-file-size-limit";
constexpr rlim_t kLimit = 20000; // bytes: less than the CSV of N = 300 and the map's PNG
const QByteArray kOld = "il file di prima";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The child starts as the program does, opens the map of the default grid,
// then writes its data and its picture over existing files under the limit.
int RunChild(int argc, char** argv) {
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    Report("command2", ClickCollectingMessages(Child<QPushButton>(&form, "Command2")).join('|'));
    QTest::mouseClick(Child<QPushButton>(&form, "MapButton"), Qt::LeftButton);
    QWidget* map = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
            map = w;
    if (!map || !QTest::qWaitForWindowExposed(map))
        return 4;

    const QString csv = folder.filePath(QStringLiteral("griglia.csv"));
    const QString png = folder.filePath(QStringLiteral("mappa.png"));
    for (const QString& path : {csv, png}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kOld) != kOld.size())
            return 5;
    }
    Report("folder", folder.path());
    const struct rlimit cap { kLimit, kLimit };
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
        return 6;
    {
        DialogAnswerer answerer(QStringLiteral("CSV per fogli di calcolo italiani (*.csv)"), csv);
        QTest::mouseClick(Child<QPushButton>(map, "ExportData"), Qt::LeftButton);
        Report("csv", answerer.messages.join(QLatin1Char('|')));
    }
    Report("csv-kept", Contents(csv) == kOld ? QStringLiteral("yes") : QStringLiteral("no"));
    {
        DialogAnswerer answerer(QStringLiteral("PNG 1× (*.png)"), png);
        QTest::mouseClick(Child<QPushButton>(map, "SavePicture"), Qt::LeftButton);
        Report("png", answerer.messages.join(QLatin1Char('|')));
    }
    Report("png-kept", Contents(png) == kOld ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}

} // namespace

class FileSizeLimit : public QObject {
    Q_OBJECT

private slots:
    void exportsSayTheDiskIsFull() {
        const ChildOutcome child =
            RunSelfAsChild(kChildFlag, QProcessEnvironment::systemEnvironment(), 120000);
        QVERIFY2(child.ended, qPrintable(child.failure));
        const QString folder = child.seen.value("folder");
        QCOMPARE(child.seen.value("command2"), QString());
        for (const char* name : {"csv", "png"}) {
            const QString file =
                QStringLiteral("%1/%2").arg(folder, name[0] == 'c' ? QStringLiteral("griglia.csv")
                                                                   : QStringLiteral("mappa.png"));
            const QString head =
                QStringLiteral("Il file «%1» non è stato salvato: lo spazio sul disco non basta, "
                               "ne servono ")
                    .arg(file);
            const QString seen = child.seen.value(name);
            QVERIFY2(seen.startsWith(head) && seen.endsWith(QStringLiteral(" byte.")),
                     qPrintable(seen));
            QCOMPARE(child.seen.value(QStringLiteral("%1-kept").arg(QLatin1String(name))),
                     QStringLiteral("yes"));
        }
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    FileSizeLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_size_limit.moc"
