#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "commands/DragTexts.h"
#include "commands/EntryTexts.h"
#include "core/CircuitState.h"
#include "core/GridRun.h"

namespace potmax {

// What the windows share beyond the record: the main window's entry texts as
// they stand, and the last grid command that finished. The main window owns
// it; the power map and the exports follow its signals.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(CircuitState& state, QObject* parent = nullptr);

    CircuitState& State() const { return state_; }

    // Where the current entry texts come from (the main window's entries).
    void SetEntrySource(std::function<EntryTexts()> source);
    EntryTexts Entries() const;
    // Called by the main window whenever an entry text changes.
    void NotifyEntriesChanged();

    // Where a load moved on the map goes: the main window's RL and XL
    // entries, as typed; nothing runs.
    void SetLoadSink(std::function<void(const LoadTexts&)> sink);
    void PutLoadTexts(const LoadTexts& texts);

    // The grid that PowerGrid holds, empty until a grid command has finished.
    const std::optional<GridRun>& LastRun() const { return lastRun_; }
    void SetLastRun(std::optional<GridRun> run);

    // The phasor window asked for from a window that does not own it (the map).
    void RequestPhasors() { emit PhasorsRequested(); }

signals:
    void PhasorsRequested();
    void EntriesChanged();
    void GridChanged();

private:
    CircuitState& state_;
    std::function<EntryTexts()> entries_;
    std::function<void(const LoadTexts&)> loadSink_;
    std::optional<GridRun> lastRun_;
};

} // namespace potmax
