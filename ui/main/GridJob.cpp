/*
 * Runs a grid computation through LongWork while the caller waits in Run. The FillControl lives on
 * Run's stack and links the computation, the progress dialog and Cancel(); control_ points to it
 * only during the run, which is what Running() tests.
 */
#include "ui/main/GridJob.h"

#include <QProgressDialog>
#include <QWidget>
#include <algorithm>

namespace potmax {

namespace {

// The share of the rows done, as the dialog shows it.
int Percent(const FillControl& control, Integer N) {
    const std::int64_t side = std::int64_t{N} + 1;
    if (side <= 0)
        return 0;
    // With N = 300 there are 301 rows, so 150 done give 15000 / 301 = 49.
    const std::int64_t done = std::min(control.rowsDone.load(), side);
    return static_cast<int>(done * 100 / side);
}

} // namespace

GridJob::GridJob(QWidget& owner) : QObject(&owner), owner_(owner) {}

void GridJob::Cancel() {
    if (control_)
        control_->cancel = true;
}

GridOutcome GridJob::Run(const Circuit& circuit, GridGoal goal) {
    FillControl control;
    GridOutcome outcome;
    LongWork job;
    job.owner = &owner_;
    job.setUp = [this, &circuit](QProgressDialog& dialog) {
        dialog.setObjectName(QStringLiteral("GridProgress"));
        dialog.setWindowTitle(owner_.windowTitle());
        dialog.setLabelText(
            tr("Calcolo della griglia delle potenze (N = %1)…").arg(circuit.grid.N));
        dialog.setRange(0, 100);
    };
    job.update = [&](QProgressDialog& dialog) {
        dialog.setValue(Percent(control, circuit.grid.N));
    };
    job.cancel = [&control] { control.cancel = true; };
    control_ = &control;
    // Resets control_ on every way out of Run, an exception included, before the local control is
    // gone.
    struct Done {
        FillControl*& control;
        ~Done() { control = nullptr; }
    } done{control_};
    job.Run([&] { outcome = ComputeGridCommand(circuit, goal, control, fill_); });
    return outcome;
}

} // namespace potmax
