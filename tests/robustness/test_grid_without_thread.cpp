// A process that can start no more threads (its address space has no room
// for a stack) still runs the grid commands and writes its files: on the event
// thread, with the same result, instead of waiting for a thread that never
// comes or ending on an exception.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <cstring>
#include <sys/resource.h>

#include "ChildRun.h"
#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/export/ExportProgress.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr char kChildFlag[] = "--grid-without-thread";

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
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    GridWithoutThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_grid_without_thread.moc"
