// "calcola Pmax, RLott, XLott" with N = 32766, from the click to the results
// shown, through the main window (offscreen): its first run, and repeats on
// a record that holds the last grid. peak_over_idle_MiB is the process's
// peak resident size during the runs over its size with the window idle;
// /usr/bin/time -v on a run filtered to Idle and to a case gives the same
// from outside:
//   /usr/bin/time -v build/release/bench/ui/bench_pmax_command --benchmark_filter=Idle
//   /usr/bin/time -v build/release/bench/ui/bench_pmax_command --benchmark_filter=FirstRun
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/CircuitState.h"
#include "ui/main/Form1.h"

using namespace potmax;

namespace {

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, len, field) == 0)
            return std::strtol(line.c_str() + len, nullptr, 10);
    return -1;
}

void ResetPeak() {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5"; // the peak restarts from the current resident size
}

struct Window {
    CircuitState state;
    Form1 form{state};

    Window() {
        form.show();
        QApplication::processEvents();
        QLineEdit* n = form.findChild<QLineEdit*>(QStringLiteral("Text6"));
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("32766"));
    }

    void Click() {
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QApplication::processEvents(); // the results painted
    }

    bool Shown() const {
        return !form.findChild<QLabel*>(QStringLiteral("Label7"))->text().isEmpty();
    }
};

void Idle(benchmark::State& state) {
    Window w;
    for (auto _ : state)
        QApplication::processEvents();
    state.counters["rss_MiB"] = StatusKiB("VmRSS:") / 1024.0;
}
BENCHMARK(Idle)->Iterations(1);

void Run(benchmark::State& state, bool first) {
    double peak = 0, idle = 0;
    Window* w = nullptr;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            delete w;
            w = new Window;
            idle = StatusKiB("VmRSS:") / 1024.0;
            ResetPeak();
            state.ResumeTiming();
        } else if (w == nullptr) {
            state.PauseTiming();
            w = new Window;
            w->Click();
            idle = StatusKiB("VmRSS:") / 1024.0;
            ResetPeak();
            state.ResumeTiming();
        }
        w->Click();
        state.PauseTiming();
        if (!w->Shown())
            state.SkipWithError("no result shown");
        const double p = StatusKiB("VmHWM:") / 1024.0 - idle;
        peak = p > peak ? p : peak;
        state.ResumeTiming();
    }
    delete w;
    state.counters["peak_over_idle_MiB"] = peak;
}

} // namespace

BENCHMARK_CAPTURE(Run, FirstRun, true)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Repeat, false)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
