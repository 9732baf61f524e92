#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>

#include "commands/GridCommand.h"

class QWidget;

namespace potmax {

// Runs the computing part of a grid command on a worker thread and waits for
// it in a local event loop, so the caller reads the outcome on return while
// every window goes on painting. Meanwhile the owner window takes no input;
// after a short moment the cursor turns busy, and a little later a progress
// dialog with "Annulla" appears, which ends the run as Cancelled.
class GridJob : public QObject {
    Q_OBJECT
public:
    // Delays of the busy cursor and of the progress dialog, in ms.
    static constexpr int kBusyAfterMs = 200;
    static constexpr int kProgressAfterMs = 500;

    explicit GridJob(QWidget& owner);

    // The fill the runs use; ComputePowerGrid unless set.
    void SetFill(GridFill fill) { fill_ = std::move(fill); }

    GridOutcome Run(const Circuit& circuit, GridGoal goal);

    bool Running() const { return control_ != nullptr; }
    // Asks the running computation to stop; it then ends as Cancelled.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& owner_;
    GridFill fill_;
    FillControl* control_ = nullptr;
};

} // namespace potmax
