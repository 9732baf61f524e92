/*
 * Holds what the windows share: texts are pulled through one callback or pushed through another,
 * either of which may be unset, while changes go out as signals.
 */
#include "ui/common/Session.h"

namespace potmax {

Session::Session(CircuitState& state, QObject* parent) : QObject(parent), state_(state) {}

void Session::SetEntrySource(std::function<EntryTexts()> source) { entries_ = std::move(source); }

EntryTexts Session::Entries() const { return entries_ ? entries_() : EntryTexts{}; }

void Session::NotifyEntriesChanged() { emit EntriesChanged(); }

void Session::SetLoadSink(std::function<void(const LoadTexts&)> sink) {
    loadSink_ = std::move(sink);
}

void Session::PutLoadTexts(const LoadTexts& texts) {
    if (loadSink_)
        loadSink_(texts);
}

void Session::SetLastRun(std::optional<GridRun> run) {
    // Stored before the signal, so a slot that calls LastRun sees the new run.
    lastRun_ = run;
    emit GridChanged();
}

} // namespace potmax
