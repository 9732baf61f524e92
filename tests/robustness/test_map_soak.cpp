// The power map open through a long session of live entry changes and zoom
// steps: it follows every change, so that after the last one it shows what
// a map opened afresh on the same entries shows, and no memory is left behind.
#include <qcustomplot.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/PaintThreads.h"
#include "ui/main/Form1.h"
#include "ui/map/PowerMapWindow.h"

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

// What a user reads of a map: its message or its plot and sections, its
// panel, its colour scale, and the load under the pointer.
struct MapReading {
    bool message = false;
    QString messageText;
    QString panel;
    QString spokenPanel;
    QString scale;
    QString status;
    QImage plot;
    QImage sections;
};

QImage Grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

MapReading Read(QWidget* map) {
    MapReading r;
    auto* message = Child<QLabel>(map, "MapMessage");
    auto* panel = Child<QPlainTextEdit>(map, "MapPanel");
    r.message = message->isVisible();
    if (r.message)
        r.messageText = message->text();
    r.panel = panel->toPlainText();
    r.spokenPanel = panel->accessibleDescription();
    if (r.message)
        return r;
    auto* plot = Child<QCustomPlot>(map, "MapPlot");
    r.scale = Child<QWidget>(map, "ColourScale")->accessibleDescription();
    // The pointer over the same pixel of both maps, a third of the way in.
    const QRect area = plot->axisRect()->rect();
    const QPointF at(area.left() + area.width() / 3, area.top() + area.height() / 3);
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    r.status = Child<QLabel>(map, "MapStatus")->text();
    r.plot = Grabbed(plot);
    r.sections = Grabbed(Child<QWidget>(map, "SectionRL")->parentWidget());
    return r;
}

// The map of a long session against one opened now on the same entries, of
// the same size.
void ExpectAsOpenedAfresh(QWidget* soaked, Session& session, const char* when) {
    PowerMapWindow fresh(session);
    fresh.resize(soaked->size());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QApplication::processEvents();
    // Both draw in their next frames: until they agree, bounded only against
    // two that never will.
    MapReading a = Read(soaked), b = Read(&fresh);
    const bool agreed = QTest::qWaitFor(
        [&] {
            a = Read(soaked);
            b = Read(&fresh);
            return a.plot == b.plot && a.sections == b.sections;
        },
        30000);
    if (!agreed)
        qInfo("%s: the pictures still differ", when);
    qInfo("%s: %s", when, a.message ? qPrintable(a.messageText) : qPrintable(a.status));
    QCOMPARE(a.message, b.message);
    QCOMPARE(a.messageText, b.messageText);
    QCOMPARE(a.panel, b.panel);
    QCOMPARE(a.spokenPanel, b.spokenPanel);
    QCOMPARE(a.scale, b.scale);
    QCOMPARE(a.status, b.status);
    QVERIFY2(a.plot == b.plot, when);
    QVERIFY2(a.sections == b.sections, when);
}

} // namespace

class MapSoak : public QObject {
    Q_OBJECT

private slots:
    void changesAndZoomLeaveNoTraceAndTheMapShowsTheLastChange();
};

void MapSoak::changesAndZoomLeaveNoTraceAndTheMapShowsTheLastChange() {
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

    auto soak = [&](bool compare) {
        for (int n = 0; n < kChanges; ++n)
            change(n);
        if (compare)
            ExpectAsOpenedAfresh(map, form->SharedSession(), "after the entry changes");
        restore();
        for (int n = 0; n < kZoomSteps; ++n)
            zoom(n);
    };
    // One whole round first: the buffers the map keeps for its frames grow to
    // the largest frame they have met, a fixed cost rather than a leak; the
    // second round must then leave the heap where it was.
    soak(true);
    if (QTest::currentTestFailed())
        return;
    messages = 0;
    const std::size_t heapBefore = HeapBytesInUse();
    const long rssBefore = ProcStatusKb("VmRSS");
    soak(false);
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

    // Out of the zoomed view: a new k is a new plane, seen from its start,
    // and a new load moves its marker on it.
    Child<QLineEdit>(form.get(), "Text7")->setText(QStringLiteral("7.5"));
    QApplication::processEvents();
    Child<QLineEdit>(form.get(), "Text4")->setText(QStringLiteral("12"));
    QApplication::processEvents();
    ExpectAsOpenedAfresh(map, form->SharedSession(), "after the zoom and the last change");
}

QTEST_MAIN(MapSoak)
#include "test_map_soak.moc"
