#pragma once

#include <QObject>

#include "commands/GridCommand.h"
#include "ui/common/LongWork.h"

class QWidget;

namespace potmax {

// Runs the computing part of a grid command as long work (LongWork), so the
// caller reads the outcome on return while every window goes on painting and
// none takes input. After a short moment the cursor turns busy, and a little
// later a progress dialog with "Annulla" appears, which ends the run as
// Cancelled.
class GridJob : public QObject {
    Q_OBJECT
public:
    // Delays of the busy cursor and of the progress dialog, in ms.
    static constexpr int kBusyAfterMs = LongWork::kBusyAfterMs;
    static constexpr int kProgressAfterMs = LongWork::kProgressAfterMs;

    explicit GridJob(QWidget& owner);

    // The fill the runs use; ComputePowerGrid unless set.
    void SetFill(GridFill fill) { fill_ = std::move(fill); }

    GridOutcome Run(const Circuit& circuit, GridGoal goal);

    bool Running() const { return control_ != nullptr; }
    // Asks the running computation to stop; it then ends as Cancelled.
    void Cancel();

private:
    QWidget& owner_;
    GridFill fill_;
    FillControl* control_ = nullptr;
};

} // namespace potmax
