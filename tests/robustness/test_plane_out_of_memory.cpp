// The grid fits, the plane window's image does not: a clear message, no
// black window left on screen, and the next try works once memory is back.
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstring>
#include <sys/resource.h>

#include "ChildRun.h"
#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr char kChildFlag[] = "--plane-in-little-memory";

int TopLevelPlanes() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String("Form2");
    return count;
}

// The child, on a screen of four device pixels to a logical one: the grid of
// the default entries is made once, then the address space is held to what is
// in use plus 32 MiB, less than the 47 MB image the plane window paints
// through, and room enough for the grid again and a message box.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    auto* command2 = Child<QPushButton>(&form, "Command2");
    auto* command3 = Child<QPushButton>(&form, "Command3");
    // The command returns once its worker thread has ended, so that thread's
    // stack is free for the next one under the limit.
    Report("command2", ClickCollectingMessages(command2).join('|'));

    const long vmKb = ProcStatusKb("VmSize");
    if (vmKb <= 0)
        return 3;
    const rlim_t limit = static_cast<rlim_t>(vmKb) * 1024 + (rlim_t{32} << 20);
    struct rlimit cap {};
    if (getrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    const rlim_t hard = cap.rlim_max;
    cap.rlim_cur = limit;
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 4;
    Report("command3", ClickCollectingMessages(command3).join('|'));
    Report("plane-open", PlaneWindowOrNull() ? QStringLiteral("yes") : QStringLiteral("no"));
    Report("planes", QString::number(TopLevelPlanes()));

    cap.rlim_cur = hard;
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 5;
    Report("command3-again", ClickCollectingMessages(command3).join('|'));
    Report("plane-open-again", PlaneWindowOrNull() ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}

} // namespace

class PlaneOutOfMemory : public QObject {
    Q_OBJECT

private slots:
    void windowImageCannotBeHad();
};

void PlaneOutOfMemory::windowImageCannotBeHad() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator aborts on a failed allocation instead of returning null");
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("4"));
    // One malloc arena: the reserve of a worker thread's arena would
    // otherwise give the image the room the limit takes away.
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    const ChildOutcome child = RunSelfAsChild(kChildFlag, environment, 60000);
    QVERIFY2(child.ended, qPrintable(child.failure));
    const QMap<QString, QString>& seen = child.seen;
    const QString& err = child.errors;

    QCOMPARE(seen.value("command2"), QString());
    QCOMPARE(seen.value("command3"),
             QStringLiteral("Memoria insufficiente per disegnare il piano delle potenze"));
    QCOMPARE(seen.value("plane-open"), QStringLiteral("no"));
    QCOMPARE(seen.value("planes"), QStringLiteral("0"));
    // Nothing tried to paint without its image.
    QVERIFY2(!err.contains(QLatin1String("QPainter")), qPrintable(err));
    QCOMPARE(seen.value("command3-again"), QString());
    QCOMPARE(seen.value("plane-open-again"), QStringLiteral("yes"));
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    PlaneOutOfMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_plane_out_of_memory.moc"
