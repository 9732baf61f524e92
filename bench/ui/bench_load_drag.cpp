// The load dragged on the power map, as a teacher drags it: on a screen of
// 1920 x 1080 at two device pixels to a logical one, the map (1152 wide, with
// the section against Re) and the phasor window (768, compared with the
// conjugate load) side by side, the mouse held on the load's marker and moved
// through 200 positions. For each move, the time from the event to the end of
// the last paint of what the move changes: the map, its panel, the section
// against Re and the phasor window's diagram, triangle and curves (P(RL) and
// P(XL) are the generator's and stay). Counters: the median, the 90th
// percentile and the worst in milliseconds and over the limit of 8 ms, the
// time the press takes to draw the map without the graph's marker, the heap
// allocations and bytes a move costs, and the jobs handed to the worker
// pool during the whole drag (no worker is woken).
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/CircuitState.h"
#include "core/kernel/WorkerPool.h"
#include "ui/main/Form1.h"
#include "ui/map/PlotMapping.h"

using namespace potmax;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLimitMs = 8.0;
constexpr int kPositions = 200;

// The screen, set before the application starts.
[[maybe_unused]] const bool kScreen = [] {
    const QString file = QDir::temp().filePath(QStringLiteral("potmax-bench-screen.json"));
    QFile json(file);
    if (json.open(QIODevice::WriteOnly))
        json.write(R"({"screens": [{"name": "hd", "x": 0, "y": 0, "width": 1920, "height": 1080,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toUtf8());
    return true;
}();

std::atomic<std::size_t> allocations{0}, allocatedBytes{0};

// The paints of the widgets a move must reach, and when the last one ended.
class PaintWatch : public QObject {
public:
    void Watch(QWidget* w) {
        w->installEventFilter(this);
        watched_ << w;
    }
    void Reset() { painted_.clear(); }
    bool AllPainted() const { return painted_.size() == watched_.size(); }
    bool Painted(QObject* w) const { return painted_.contains(w); }
    Clock::time_point Last() const { return last_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // The widget paints itself here, so that the time is its paint's end.
        static_cast<QObject*>(object)->event(event);
        painted_.insert(object);
        last_ = Clock::now();
        return true;
    }

private:
    QSet<QObject*> watched_, painted_;
    Clock::time_point last_;
};

template <typename T>
T* Find(const QWidget& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

void Mouse(QWidget* plot, QEvent::Type type, QPointF at) {
    QMouseEvent event(
        type, at, plot->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &event);
}

void BM_DragTheLoad(benchmark::State& state) {
    CircuitState record;
    Form1 form(record);
    form.show();
    QTest::mouseClick(Find<QPushButton>(form, "MapButton"), Qt::LeftButton);
    QWidget* map = TopLevel("PowerMap");
    if (!map) {
        state.SkipWithError("no map");
        return;
    }
    // The map and the phasor window side by side, sharing the screen.
    map->setGeometry(0, 0, 1152, 1080);
    // The third section too, and the phasor window compared with the optimum.
    if (auto* sweep = Find<QCheckBox>(*map, "SourceSweep"))
        sweep->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(*map, "OpenPhasors"), Qt::LeftButton);
    QWidget* phasors = TopLevel("PhasorWindow");
    if (!phasors || !QTest::qWaitForWindowExposed(map) || !QTest::qWaitForWindowExposed(phasors)) {
        state.SkipWithError("no phasor window");
        return;
    }
    phasors->setGeometry(1152, 0, 768, 1080);
    Find<QCheckBox>(*phasors, "CompareOptimum")->setChecked(true);
    for (int n = 0; n < 50; ++n)
        QApplication::processEvents();
    auto* plot = Find<QCustomPlot>(*map, "MapPlot");
    PaintWatch watch;
    for (const char* name : {"MapPlot", "SectionRe"})
        watch.Watch(Find<QWidget>(*map, name));
    watch.Watch(Find<QPlainTextEdit>(*map, "MapPanel")->viewport());
    for (const char* name : {"PhasorDiagram", "PowerTriangle", "VoltagePlot", "PowerPlot"})
        watch.Watch(Find<QWidget>(*phasors, name));
    state.counters["device_pixel_ratio"] = map->devicePixelRatioF();

    std::vector<double> ms;
    std::size_t moveAllocations = 0, moveBytes = 0;
    double pressMs = 0;
    const std::uint64_t jobs0 = WorkerPool::Shared().JobsOffered();
    for (auto _ : state) {
        const QPointF start = ToQt(MapMappingOf(*plot).ToScreen({50, -20}));
        // The press draws the map once without the graph's marker (the drag's
        // own marker moves over it): that repaint is the press's, and a hand's
        // first move comes at least a mouse report after it (8 ms at 125 Hz).
        watch.Reset();
        const auto p0 = Clock::now();
        Mouse(plot, QEvent::MouseButtonPress, start);
        while (!watch.Painted(plot) && Clock::now() < p0 + std::chrono::seconds(2))
            QApplication::processEvents();
        pressMs = std::chrono::duration<double, std::milli>(watch.Last() - p0).count();
        QApplication::processEvents();
        for (int n = 1; n <= kPositions; ++n) {
            // Out towards larger loads in waves, three pixels right each move,
            // so that every move changes the typed RL.
            const QPointF at = start + QPointF(3.0 * n, 120.0 * std::sin(0.05 * n));
            watch.Reset();
            const std::size_t a0 = allocations, b0 = allocatedBytes;
            const auto t0 = Clock::now();
            Mouse(plot, QEvent::MouseMove, at);
            const auto until = t0 + std::chrono::seconds(2);
            while (!watch.AllPainted() && Clock::now() < until)
                QApplication::processEvents();
            if (!watch.AllPainted()) {
                state.SkipWithError("a window did not repaint");
                return;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(watch.Last() - t0).count());
            moveAllocations += allocations - a0;
            moveBytes += allocatedBytes - b0;
        }
        Mouse(plot, QEvent::MouseButtonRelease, start);
        state.SetIterationTime(1e-3 * [&] {
            double sum = 0;
            for (double v : ms)
                sum += v;
            return sum;
        }());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2], worst = sorted.back();
    const double p90 = sorted[sorted.size() * 9 / 10];
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = p90;
    state.counters["worst_ms"] = worst;
    state.counters["median_per_limit"] = median / kLimitMs;
    state.counters["p90_per_limit"] = p90 / kLimitMs;
    state.counters["worst_per_limit"] = worst / kLimitMs;
    state.counters["press_ms"] = pressMs;
    state.counters["allocations_per_move"] = double(moveAllocations) / double(ms.size());
    state.counters["bytes_per_move"] = double(moveBytes) / double(ms.size());
    state.counters["pool_jobs"] = double(WorkerPool::Shared().JobsOffered() - jobs0);
    state.SetLabel("1920 x 1080, ratio 2, 200 positions");
}
BENCHMARK(BM_DragTheLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// Every allocation of the process counted, for the moves' share.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
