// The phasor window: one whole redraw on a live entry change (the entry's
// text, the phasors and curves computed afresh, both plots replotted, the
// window painted), at 1200 x 740, without and with the conjugate load
// beside. The counter frame_share is the time over one 60 Hz frame.
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <chrono>

#include "core/CircuitState.h"
#include "ui/main/Form1.h"
#include "ui/phasors/PhasorWindow.h"

using namespace potmax;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_PhasorRedrawOnEntryChange(benchmark::State& state) {
    CircuitState record;
    Form1 form(record);
    form.show();
    PhasorWindow window(form.SharedSession());
    window.resize(1200, 740);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("the window was not shown");
    window.findChild<QCheckBox*>(QStringLiteral("CompareOptimum"))->setChecked(state.range(0) != 0);
    auto* RL = form.findChild<QLineEdit*>(QStringLiteral("Text4"));
    QApplication::processEvents();
    const char* loads[] = {"50", "200", "75.5", "0"};
    std::size_t n = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        RL->setText(QString::fromLatin1(loads[n++ % std::size(loads)]));
        QApplication::processEvents(); // the live reading, the replots
        window.repaint();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["frame_share"] = seconds / double(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_PhasorRedrawOnEntryChange)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
