// The largest sample count the grid accepts, in a process whose address space
// has 1 GiB to spare: the grid is computed, not kept, so both grid commands
// complete, and the program goes on working.
#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

// One executable plays two parts: started with this flag it drives the main window and prints
// key=value lines, otherwise it runs the test, which starts itself again with the flag and checks
// those lines. The address space limit thus falls on the child alone. The child runs a grid
// command first, then lowers the limit, then runs the largest grid and a usual one under it.
constexpr char kChildFlag[] = "--largest-grid-in-little-memory";

// Flushed line by line, so that what was reported before a crash still reaches the parent's pipe.
// The parent splits on newlines, so a value must stay on one line.
void Report(const char* key, const QString& value) {
    std::printf("%s=%s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

// The child: the main window with the default entries, N = 32766, and an
// address space of what it uses now plus 1 GiB.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    auto* command1 = Child<QPushButton>(&form, "Command1");
    auto* command2 = Child<QPushButton>(&form, "Command2");
    auto* command3 = Child<QPushButton>(&form, "Command3");
    auto* text6 = Child<QLineEdit>(&form, "Text6");
    auto* label7 = Child<QLabel>(&form, "Label7");
    auto* label12 = Child<QLabel>(&form, "Label12");

    // Run before VmSize is read: address space this first run maps and keeps then counts as in
    // use, not against the 1 GiB to spare.
    Report("first-command2", ClickCollectingMessages(command2).join('|'));
    Report("first-pmax", label7->text());

    const long vmKb = ProcStatusKb("VmSize");
    if (vmKb <= 0)
        return 3;
    // VmSize is in kB, the limit in bytes: 500000 kB gives 512000000 + 1073741824 = 1585741824
    // bytes, reported as 1512 MiB.
    const rlim_t limit = static_cast<rlim_t>(vmKb) * 1024 + (rlim_t{1} << 30);
    const struct rlimit cap { limit, limit };
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    Report("limit-mib", QString::number(limit >> 20));

    // Kept as doubles, 32766 × 32766 values would take about 8 GiB, eight times the room left.
    TypeInto(text6, QStringLiteral("32766"));
    Report("command2", ClickCollectingMessages(command2).join('|'));
    Report("pmax", label7->text());
    Report("command3", ClickCollectingMessages(command3).join('|'));
    Report("plane-open", PlaneWindowOrNull() ? QStringLiteral("yes") : QStringLiteral("no"));

    // Still usable: the load power, and a grid of the usual size.
    Report("command1", ClickCollectingMessages(command1).join('|'));
    Report("p", label12->text());
    TypeInto(text6, QStringLiteral("300"));
    Report("command2-again", ClickCollectingMessages(command2).join('|'));
    Report("pmax-again", label7->text());
    return 0;
}

} // namespace

class LargestGridInLittleMemory : public QObject {
    Q_OBJECT

private slots:
    void largestSampleCount();
};

void LargestGridInLittleMemory::largestSampleCount() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer reserves terabytes of address space for its shadow memory");
#endif
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QLatin1String(kChildFlag)});
    child.start();
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(300000));
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // A signal shows as a crash exit; codes 2, 3 and 4 tell a window not exposed, an unread VmSize
    // and a refused limit.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("child ended with %1: %2").arg(child.exitCode()).arg(err)));

    QMap<QString, QString> seen;
    // Cut at the first '=', so a value may itself hold one; lines without a key before it are
    // dropped.
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
        if (const qsizetype eq = line.indexOf('='); eq > 0)
            seen[line.left(eq)] = line.mid(eq + 1);
    qInfo("address space limited to %s MiB", qPrintable(seen.value("limit-mib")));

    QCOMPARE(seen.value("first-command2"), QString());
    QCOMPARE(seen.value("first-pmax"), QStringLiteral("50,000"));
    // N = 32766 puts no cell on RL = 50, XL = -20 exactly: just below 50 W.
    QCOMPARE(seen.value("command2"), QString());
    QCOMPARE(seen.value("pmax"), QStringLiteral("50,000"));
    QVERIFY(!ShowsBadNumber(seen.value("pmax")));
    QCOMPARE(seen.value("command3"), QString());
    QCOMPARE(seen.value("plane-open"), QStringLiteral("yes"));
    QCOMPARE(seen.value("command1"), QString());
    QCOMPARE(seen.value("p"), QStringLiteral("50"));
    QCOMPARE(seen.value("command2-again"), QString());
    QCOMPARE(seen.value("pmax-again"), QStringLiteral("50,000"));
}

int main(int argc, char** argv) {
    // Decided before any QApplication exists, because RunChild makes its own and a process may
    // have only one.
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    LargestGridInLittleMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_largest_grid_in_little_memory.moc"
