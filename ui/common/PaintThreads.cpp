#include "ui/common/PaintThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace potmax {

namespace {

// A fill's pieces need little stack; a small one leaves the address space to
// the grids.
constexpr uint kStackBytes = 1u << 20;
constexpr int kMostThreads = 4;
// How long the start-up waits for the threads, in case the system gives none.
constexpr int kStartMs = 10000;

} // namespace

void PrepareProcessForPainting() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setStackSize(kStackBytes);
    pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMostThreads));
    const int count = pool->maxThreadCount();
    // Each task holds its thread until all have started, so the pool makes one
    // thread for each; then they wait, idle, for the painting's pieces.
    struct Gate {
        QSemaphore started;
        QSemaphore go;
    };
    const auto gate = std::make_shared<Gate>();
    for (int n = 0; n < count; ++n)
        pool->start([gate] {
            gate->started.release();
            gate->go.acquire();
        });
    gate->started.tryAcquire(count, kStartMs);
    gate->go.release(count);
}

} // namespace potmax
