// The power map: one whole frame (power at every pixel, colours, lines of
// equal power, replot) for a plot of 1000 x 800 pixels at pixel ratios 1 and
// 2, the same frame with a constraint drawn (its line, its optimum and the
// efficiency lines) beside the frame without it, and the power step alone per
// pixel beside the grid fill per cell, measured in the same run. The counters
// with_per_without and pixel_per_cell are the ratios.
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>
#include <chrono>

#include "core/CircuitState.h"
#include "core/PowerGrid.h"
#include "core/map/LocusSpan.h"
#include "core/map/MapFigures.h"
#include "core/map/PowerField.h"
#include "core/optimum/Optimum.h"
#include "ui/map/ConstraintLayer.h"
#include "ui/map/MapFrame.h"
#include "ui/map/MapLayer.h"

using namespace potmax;

namespace {

const Generator kCircuit{100, 50, 20};
// The plot of 1000 x 800 pixels over 0 to 500 and -200 to 200 gives two pixels to a unit on both
// axes, so the map is not stretched.
const map::MapArea kArea{0, 500, -200, 200};
constexpr int kWidth = 1000, kHeight = 800;
// The grid has 1000 x 1000 cells against the plot's 800 000 pixels, so the two kernels compare
// only by time per item, not by time per round.
constexpr int kGridSide = 1000;

void BM_MapFrame(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    QCustomPlot plot;
    plot.setBufferDevicePixelRatio(ratio);
    // With every margin at zero and the automatic ones off, the axis rectangle fills the whole
    // widget. Margins left for tick labels would shrink it, and the size test below would stop the
    // case.
    plot.plotLayout()->setMargins(QMargins());
    plot.axisRect()->setAutoMargins(QCP::msNone);
    plot.axisRect()->setMargins(QMargins());
    plot.resize(kWidth, kHeight);
    plot.show();
    plot.xAxis->setRange(kArea.rlMin, kArea.rlMax);
    plot.yAxis->setRange(kArea.xlMin, kArea.xlMax);
    auto* layer = new MapLayer(&plot, plot.axisRect());
    // The layout is worked out during a replot, so this one must come before the axis rectangle's
    // size is read.
    plot.replot(QCustomPlot::rpImmediateRefresh);
    // The frame is rendered in device pixels: ratio 2 asks for 2000 x 1600, four times the pixels
    // of ratio 1.
    const QSize pixels = plot.axisRect()->rect().size() * ratio;
    if (pixels != QSize(kWidth, kHeight) * ratio)
        state.SkipWithError("the plot area is not 1000 x 800");
    // Computed once, outside the loop, so that its cost stays out of the frame time.
    const auto pmax = optimum::TheoreticalMaximum(kCircuit);
    // The frame's two parts timed apart as well, round by round.
    using Clock = std::chrono::steady_clock;
    double render = 0, replot = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // t1 both ends the render and starts the replot, so the two parts add up to the round with
        // no gap between them.
        layer->SetFrame(RenderMapFrame(kCircuit, kArea, pixels, pmax));
        const auto t1 = Clock::now();
        // An immediate refresh repaints the widget before replot returns. A queued one would leave
        // the painting to the event loop, outside the measured time.
        plot.replot(QCustomPlot::rpImmediateRefresh);
        render += std::chrono::duration<double, std::milli>(t1 - t0).count();
        replot += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    }
    // The iteration count comes first because it is a 64-bit number and makes the whole product
    // 64-bit; width times height times many rounds could overflow an int.
    state.SetItemsProcessed(state.iterations() * pixels.width() * pixels.height());
    state.counters["render_ms"] = render / static_cast<double>(state.iterations());
    state.counters["replot_ms"] = replot / static_cast<double>(state.iterations());
}
// Real time is the wall clock. The default, the CPU time of the main thread, would miss whatever
// runs on other threads.
BENCHMARK(BM_MapFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plot of the map alone, and with the constraint's layer and marker.
struct FramePlot {
    QCustomPlot plot;
    MapLayer* layer = nullptr;
    // Null without a constraint. The constructor sets lesson and optimum together, so Frame tests
    // lesson alone before it uses either.
    ConstraintLayer* lesson = nullptr;
    // The plot owns this graph. The member shares its name with the namespace optimum, but a name
    // before :: is never looked up as a variable, so optimum::OptimumOf in Frame still finds the
    // namespace.
    QCPGraph* optimum = nullptr;
    QSize pixels;

    explicit FramePlot(bool constraint) {
        plot.plotLayout()->setMargins(QMargins());
        plot.axisRect()->setAutoMargins(QCP::msNone);
        plot.axisRect()->setMargins(QMargins());
        plot.resize(kWidth, kHeight);
        plot.show();
        plot.xAxis->setRange(kArea.rlMin, kArea.rlMax);
        plot.yAxis->setRange(kArea.xlMin, kArea.xlMax);
        layer = new MapLayer(&plot, plot.axisRect());
        if (constraint) {
            lesson = new ConstraintLayer(&plot, plot.axisRect(), layer);
            optimum = plot.addGraph();
            // The graph holds a single point, so there is nothing to join and only the diamond is
            // drawn.
            optimum->setLineStyle(QCPGraph::lsNone);
            optimum->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, 14));
        }
        plot.replot(QCustomPlot::rpImmediateRefresh);
        // No pixel ratio is applied here, unlike in BM_MapFrame: these frames are rendered at the
        // logical size.
        pixels = plot.axisRect()->rect().size();
    }

    // One frame as the window makes it: with a constraint, its optimum and
    // line for the typed load 50 - j20 and the three efficiency lines.
    void Frame(const std::optional<double>& pmax) {
        layer->SetFrame(RenderMapFrame(kCircuit, kArea, pixels, pmax));
        if (lesson) {
            // The optimum, the line and the scene are built anew in each frame, so their cost
            // counts as part of drawing the constraint.
            const auto o = optimum::OptimumOf(optimum::Constraint::Resistive, kCircuit, {50, -20});
            const auto locus = optimum::CaseOf(optimum::Constraint::Resistive).locus({50, -20});
            // locus and span are dereferenced without a test, so the constant load and area must
            // give a line with a visible part. Keep that true when changing either.
            const auto span = map::VisibleSpan(*locus, kArea);
            LessonScene scene;
            const Load a = locus->At(span->from), b = locus->At(span->to);
            scene.locus = LessonScene::Segment{{a.RL, a.XL}, {b.RL, b.XL}};
            for (int percent : {50, 75, 90})
                scene.efficiency.push_back(
                    {optimum::EfficiencyResistance(kCircuit.Re, percent), percent});
            lesson->SetScene(std::move(scene));
            // Without the clear, each frame would add one more point to the graph and later frames
            // would draw more than earlier ones.
            optimum->data()->clear();
            optimum->addData(o.load.RL, o.load.XL);
        }
        plot.replot(QCustomPlot::rpImmediateRefresh);
    }
};

void BM_MapFrameConstraint(benchmark::State& state) {
    FramePlot f(state.range(0) != 0);
    if (f.pixels != QSize(kWidth, kHeight))
        state.SkipWithError("the plot area is not 1000 x 800");
    const auto pmax = optimum::TheoreticalMaximum(kCircuit);
    for (auto _ : state)
        f.Frame(pmax);
    state.SetLabel(state.range(0) ? "constraint drawn" : "no constraint");
}
BENCHMARK(BM_MapFrameConstraint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both frames in turn, so that both see the same machine load.
void BM_FrameWithAgainstWithoutConstraint(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Each variant has its own plot, so neither frame has to add or remove the constraint's layer
    // between rounds.
    FramePlot without(false), with(true);
    const auto pmax = optimum::TheoreticalMaximum(kCircuit);
    double withSeconds = 0, withoutSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        without.Frame(pmax);
        const auto t1 = Clock::now();
        // Frame ends with an immediate repaint, so the first plot's painting is finished before t1
        // and is not charged to this one.
        with.Frame(pmax);
        const auto t2 = Clock::now();
        withoutSeconds += std::chrono::duration<double>(t1 - t0).count();
        withSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["ms_without"] = withoutSeconds / n * 1e3;
    state.counters["ms_with"] = withSeconds / n * 1e3;
    // Both sums cover the same rounds, so the count cancels: 8 ms without and 10 ms with would
    // give 1.25.
    state.counters["with_per_without"] = withSeconds / withoutSeconds;
}
BENCHMARK(BM_FrameWithAgainstWithoutConstraint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapComputePerPixel(benchmark::State& state) {
    // The vector outlives the rounds, so its storage can be used again instead of being allocated
    // each time.
    std::vector<double> field;
    for (auto _ : state) {
        map::ComputePowerField(kCircuit, kArea, kWidth, kHeight, field);
        // Makes the result count as used, so that the compiler cannot drop the computation.
        benchmark::DoNotOptimize(field.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_MapComputePerPixel)->Unit(benchmark::kMillisecond)->UseRealTime();

// Copies the map's generator into the record, so that the grid and the pixel kernels work on the
// same circuit.
void SetGrid(CircuitState& s) {
    s.E = kCircuit.E;
    s.Re = kCircuit.Re;
    s.Xe = kCircuit.Xe;
    s.N = kGridSide;
    s.k = 10;
}

void BM_GridKernelPerCell(benchmark::State& state) {
    CircuitState s;
    SetGrid(s);
    for (auto _ : state)
        if (ComputePowerGrid(s) != ComputeStatus::Ok)
            state.SkipWithError("the grid failed");
    state.SetItemsProcessed(state.iterations() * kGridSide * kGridSide);
}
BENCHMARK(BM_GridKernelPerCell)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in turn, so that both see the same machine load.
void BM_ComputePixelAgainstGridCell(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    CircuitState s;
    SetGrid(s);
    std::vector<double> field;
    double pixelSeconds = 0, cellSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        map::ComputePowerField(kCircuit, kArea, kWidth, kHeight, field);
        benchmark::DoNotOptimize(field.data());
        const auto t1 = Clock::now();
        if (ComputePowerGrid(s) != ComputeStatus::Ok)
            state.SkipWithError("the grid failed");
        const auto t2 = Clock::now();
        pixelSeconds += std::chrono::duration<double>(t1 - t0).count();
        cellSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Each time is divided by its own number of items: 0.8 ms for 800 000 pixels and 1 ms for a
    // million cells are both 1 ns, a ratio of 1, where the bare times would give 0.8.
    const double perPixel = pixelSeconds / (double(state.iterations()) * kWidth * kHeight);
    const double perCell = cellSeconds / (double(state.iterations()) * kGridSide * kGridSide);
    state.counters["ns_per_pixel"] = perPixel * 1e9;
    state.counters["ns_per_cell"] = perCell * 1e9;
    state.counters["pixel_per_cell"] = perPixel / perCell;
}
BENCHMARK(BM_ComputePixelAgainstGridCell)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
