// The power map open through a long session of live entry changes and zoom
// steps: the map follows every change, and no memory is left behind.
#include <qcustomplot.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/PaintThreads.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(POTMAX_EMULATED)
// Each change costs a frame, many times slower under the sanitizers or an emulator.
constexpr int kChanges = 1000;
constexpr int kZoomSteps = 200;
#else
constexpr int kChanges = 10000;
constexpr int kZoomSteps = 1000;
#endif
constexpr long long kAllowedGrowthBytes = 512 * 1024;

const char* const kEntries[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7"};
// Circuits of every kind and refused entries, so that the map, the message
// and new planes all come and go.
const char* const kTexts[] = {"100",   "50",  "-30", "0",  "20", "abc",  "",   "1E400",
                              "0.001", "-50", "5E3", "12", "-",  "1e-9", "7.5"};

} // namespace

class MapSoak : public QObject {
    Q_OBJECT

private slots:
    void changesAndZoomLeaveNoTrace();
};

void MapSoak::changesAndZoomLeaveNoTrace() {
    QStandardPaths::setTestModeEnabled(true);
    // As the program starts: the painting's threads made once and kept, so
    // that none comes and goes with its heap inside the measurement.
    PrepareProcessForPainting();
    CircuitState state;
    auto form = std::make_unique<Form1>(state);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(Child<QPushButton>(form.get(), "MapButton"), Qt::LeftButton);
    QWidget* map = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap"))
            map = w;
    QVERIFY(map);
    map->resize(640, 480);
    QVERIFY(QTest::qWaitForWindowExposed(map));
    auto* plot = Child<QCustomPlot>(map, "MapPlot");
    auto* message = Child<QLabel>(map, "MapMessage");

    int messages = 0;
    // Change n sets one entry to one text; the entries cycle through all pairs.
    auto change = [&](int n) {
        const char* entry = kEntries[n % std::size(kEntries)];
        const char* text = kTexts[(n / std::size(kEntries)) % std::size(kTexts)];
        Child<QLineEdit>(form.get(), entry)->setText(QString::fromUtf8(text));
        QApplication::processEvents();
        messages += message->isVisible();
    };
    auto restore = [&] {
        const char* defaults[] = {"100", "50", "20", "50", "-20", "10"};
        for (std::size_t e = 0; e < std::size(kEntries); ++e)
            Child<QLineEdit>(form.get(), kEntries[e])->setText(QString::fromUtf8(defaults[e]));
        QApplication::processEvents();
    };
    auto zoom = [&](int n) {
        // Fifty steps in, fifty out, about a point that moves.
        const QRect area = plot->axisRect()->rect();
        const QPointF at(area.left() + (n * 37) % area.width(),
                         area.top() + (n * 53) % area.height());
        const int direction = (n / 50) % 2 ? -1 : 1;
        QWheelEvent event(at, plot->mapToGlobal(at), QPoint(), QPoint(0, 120 * direction),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &event);
        QApplication::processEvents();
    };

    auto soak = [&] {
        for (int n = 0; n < kChanges; ++n)
            change(n);
        restore();
        for (int n = 0; n < kZoomSteps; ++n)
            zoom(n);
    };
    // One whole round first: the buffers the map keeps for its frames grow to
    // the largest frame they have met, a fixed cost rather than a leak; the
    // second round must then leave the heap where it was.
    soak();
    messages = 0;
    const std::size_t heapBefore = HeapBytesInUse();
    const long rssBefore = ProcStatusKb("VmRSS");
    soak();
    QVERIFY(plot->isVisible());

    const std::size_t heapAfter = HeapBytesInUse();
    const long rssAfter = ProcStatusKb("VmRSS");
    const long long growth = static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore);
    qInfo("%d entry changes (%d showing a message), %d zoom steps; heap in use %zu -> %zu bytes "
          "(%+lld); VmRSS %ld -> %ld kB",
          kChanges, messages, kZoomSteps, heapBefore, heapAfter, growth, rssBefore, rssAfter);
    QVERIFY2(messages > kChanges / 20 && messages < kChanges, "the changes did not vary the map");
    QVERIFY2(growth <= kAllowedGrowthBytes,
             qPrintable(QStringLiteral("heap grew by %1 bytes").arg(growth)));
}

QTEST_MAIN(MapSoak)
#include "test_map_soak.moc"
