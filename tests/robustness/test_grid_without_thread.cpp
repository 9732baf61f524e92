// A process that can start no more threads (its address space has no room
// for a stack) still runs the grid commands and writes its files: on the event
// thread, with the same result, instead of waiting for a thread that never
// comes or ending on an exception.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QThreadPool>
#include <cstring>
#include <sys/resource.h>

#include "ChildRun.h"
#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/PaintThreads.h"
#include "ui/export/ExportProgress.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr char kChildFlag[] = "--grid-without-thread";
constexpr char kLargeGridFlag[] = "--large-grid-in-two-gib";
constexpr char kPaintFlag[] = "--paint-without-thread";

// Threads of Qt's global pool alive in this process, by their name.
int PoolThreads() {
    int count = 0;
    for (const QFileInfo& task :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(task.filePath() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            ++count;
    }
    return count;
}

int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    // Room for the default grid (0.7 MB) and the boxes, not for the 8 MiB
    // stack of a thread.
    const long vmKb = ProcStatusKb("VmSize");
    if (vmKb <= 0)
        return 3;
    struct rlimit cap {};
    if (getrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    cap.rlim_cur = static_cast<rlim_t>(vmKb) * 1024 + (rlim_t{4} << 20);
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    Report("command2", ClickCollectingMessages(Child<QPushButton>(&form, "Command2")).join('|'));
    Report("pmax", Child<QLabel>(&form, "Label7")->text());
    Report("rlott", Child<QLabel>(&form, "Label8")->text());
    Report("xlott", Child<QLabel>(&form, "Label9")->text());
    csv::CsvControl control;
    bool worked = false;
    const FileOutcome written = RunWithProgress(&form, 10, control, [&worked] {
        worked = true;
        return FileOutcome{};
    });
    Report("export", worked && written.result == WriteResult::Written ? QStringLiteral("written")
                                                                      : QStringLiteral("not"));
    return 0;
}

// As under prlimit --as=2147483648 from the start: N = 15000 leaves no room
// for another thread once its grid is had, and the progress dialog is painted
// meanwhile. The command ends, with its results or its message.
int RunLargeGridChild(int argc, char** argv) {
    struct rlimit cap {};
    if (getrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    cap.rlim_cur = rlim_t{2} << 30;
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    QApplication app(argc, argv);
    PrepareProcessForPainting();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    TypeInto(Child<QLineEdit>(&form, "Text6"), QStringLiteral("15000"));
    Report("command2", ClickCollectingMessages(Child<QPushButton>(&form, "Command2")).join('|'));
    Report("pmax", Child<QLabel>(&form, "Label7")->text());
    return 0;
}

// The windows painted once, then as long as Qt's pool lets its idle threads
// live, so that a fill split among them would need new ones; then no room for
// a thread's stack, and the windows and an antialiased drawing painted again.
int RunPaintChild(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareProcessForPainting();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    QTest::mouseClick(Child<QPushButton>(&form, "MapButton"), Qt::LeftButton);
    QWidget* map = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
            map = w;
    if (!map || !QTest::qWaitForWindowExposed(map))
        return 2;
    (void)map->grab();
    Report("pool-before", QString::number(PoolThreads()));
    const int expiry = QThreadPool::globalInstance()->expiryTimeout();
    if (expiry >= 0 && !QTest::qWaitFor([] { return PoolThreads() == 0; }, expiry + 20000))
        return 3;
    const long vmKb = ProcStatusKb("VmSize");
    struct rlimit cap {};
    if (vmKb <= 0 || getrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    cap.rlim_cur = static_cast<rlim_t>(vmKb) * 1024 + (rlim_t{4} << 20);
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    QImage drawing(600, 450, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient shade(0, 0, 600, 450);
        shade.setColorAt(0, Qt::blue);
        shade.setColorAt(1, Qt::yellow);
        painter.setBrush(shade);
        painter.drawEllipse(QRectF(10.5, 10.5, 580, 430));
        painter.drawImage(QRectF(0, 0, 300, 225), map->grab().toImage());
    }
    Report("drawing", drawing.isNull() ? QStringLiteral("none") : QStringLiteral("painted"));
    Report("pool", QString::number(PoolThreads()));
    Report("command2", ClickCollectingMessages(Child<QPushButton>(&form, "Command2")).join('|'));
    Report("form", form.grab().isNull() ? QStringLiteral("none") : QStringLiteral("painted"));
    return 0;
}

} // namespace

class GridWithoutThread : public QObject {
    Q_OBJECT

private slots:
    void gridCommandRunsOnTheEventThread() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer reserves far more address space than the limit leaves");
#endif
        const ChildOutcome child =
            RunSelfAsChild(kChildFlag, QProcessEnvironment::systemEnvironment(), 60000);
        QVERIFY2(child.ended, qPrintable(child.failure));
        QCOMPARE(child.seen.value("command2"), QString());
        QCOMPARE(child.seen.value("pmax"), QStringLiteral("50,000"));
        QCOMPARE(child.seen.value("rlott"), QStringLiteral("50,000"));
        QCOMPARE(child.seen.value("xlott"), QStringLiteral("-20,000"));
        QCOMPARE(child.seen.value("export"), QStringLiteral("written"));
    }

    void paintingNeedsNoNewThread() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer reserves far more address space than the limit leaves");
#endif
        const ChildOutcome child =
            RunSelfAsChild(kPaintFlag, QProcessEnvironment::systemEnvironment(), 120000);
        QVERIFY2(child.ended, qPrintable(child.failure));
        QCOMPARE(child.seen.value("drawing"), QStringLiteral("painted"));
        QCOMPARE(child.seen.value("command2"), QString());
        QCOMPARE(child.seen.value("form"), QStringLiteral("painted"));
    }

    void largeGridInTwoGibEnds() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer reserves far more address space than the limit leaves");
#endif
        const ChildOutcome child =
            RunSelfAsChild(kLargeGridFlag, QProcessEnvironment::systemEnvironment(), 240000);
        QVERIFY2(child.ended, qPrintable(child.failure));
        const QString messages = child.seen.value("command2");
        if (messages.isEmpty())
            QCOMPARE(child.seen.value("pmax"), QStringLiteral("50,000"));
        else
            QCOMPARE(messages, QStringLiteral(
                                   "Memoria insufficiente per una griglia con N = 15000 campioni"));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kPaintFlag) == 0)
        return RunPaintChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kLargeGridFlag) == 0)
        return RunLargeGridChild(argc, argv);
    QApplication app(argc, argv);
    GridWithoutThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_grid_without_thread.moc"
