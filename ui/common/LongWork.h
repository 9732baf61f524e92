#pragma once

#include <functional>

class QProgressDialog;
class QWidget;

namespace potmax {

// Long work off the event thread, the one way the windows run it. The work
// runs on a thread of its own while a local event loop keeps every window
// painting; the caller reads its results once Run returns. Meanwhile no
// window takes a click, a key, a shortcut or a close from the window system,
// the progress dialog excepted, so nothing the work reads changes under it,
// and what was held back is dropped, not run afterwards. After kBusyAfterMs
// the cursor turns busy; after progressAfterMs a modal progress dialog with
// "Annulla" shows what setUp and update put in it. "Annulla", and the
// program quitting meanwhile, call cancel, which must make the work end
// soon. With no thread to be had the work runs on the calling thread, under
// the busy cursor. What the work throws comes out of Run.
//
//   LongWork job;
//   job.owner = this;
//   job.setUp = [](QProgressDialog& d) { d.setObjectName(...); d.setRange(0, 100); };
//   job.update = [&](QProgressDialog& d) { d.setValue(Percent(control)); };
//   job.cancel = [&] { control.cancel = true; };
//   job.Run([&] { outcome = Compute(inputs, control); });
struct LongWork {
    static constexpr int kBusyAfterMs = 200;
    static constexpr int kProgressAfterMs = 500;

    QWidget* owner = nullptr; // the dialog's parent; may be none
    // Once, before the dialog shows: its name, title, range, first label.
    std::function<void(QProgressDialog&)> setUp;
    // As the dialog shows and then every tenth of a second: label, value.
    std::function<void(QProgressDialog&)> update;
    std::function<void()> cancel;
    int progressAfterMs = kProgressAfterMs;

    void Run(const std::function<void()>& work) const;
};

} // namespace potmax
