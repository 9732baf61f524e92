#include "core/kernel/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>

namespace potmax {

namespace {

// How long a caller waiting for the workers to finish their last tasks spins
// before it sleeps: the tail of a job, on one core.
constexpr auto kFinishSpin = std::chrono::microseconds(300);

inline void Pause() {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
}

// Returns once value differs from seen: spinning for up to `spin` at first,
// then asleep, counted in sleepers meanwhile when there is one.
template <class T>
void AwaitChange(const std::atomic<T>& value, T seen, std::chrono::microseconds spin,
                 std::atomic<int>* sleepers = nullptr) {
    const auto until = std::chrono::steady_clock::now() + spin;
    for (unsigned k = 1;; ++k) {
        if (value.load(std::memory_order_acquire) != seen)
            return;
        Pause();
        if (k % 64 == 0 && std::chrono::steady_clock::now() > until)
            break;
    }
    if (sleepers)
        sleepers->fetch_add(1);
    value.wait(seen, std::memory_order_acquire);
    if (sleepers)
        sleepers->fetch_sub(1);
}

} // namespace

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    stop_.store(true);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void WorkerPool::Start() {
    started_ = true;
    unsigned hw = std::thread::hardware_concurrency();
    if (hw <= 1)
        return;
    // Thread creation may fail (address-space limit, no memory): the caller
    // then does the work with the workers that did start, or alone.
    try {
        workers_.reserve(hw - 1);
        for (unsigned n = 1; n < hw; ++n)
            workers_.emplace_back(&WorkerPool::WorkerLoop, this,
                                  generation_.load(std::memory_order_relaxed));
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

unsigned WorkerPool::Threads() {
    std::unique_lock<std::mutex> run(runMutex_, std::try_to_lock);
    if (!run.owns_lock())
        return 1; // the pool is busy with another caller's job: go alone
    if (!started_)
        Start();
    return static_cast<unsigned>(workers_.size()) + 1;
}

void WorkerPool::Drain() noexcept {
    for (std::size_t t = next_.fetch_add(1, std::memory_order_relaxed); t < tasks_;
         t = next_.fetch_add(1, std::memory_order_relaxed))
        fn_(context_, t);
}

// seen: the generation when the worker was made, as a thread may start to
// run only after a job, or even the end of the pool, has changed it.
void WorkerPool::WorkerLoop(std::uint32_t seen) {
    for (;;) {
        AwaitChange(generation_, seen, kIdleSpin, &asleep_);
        // The end is told by a change too, so stop_ is read after the
        // generation that this worker will wait on next.
        seen = generation_.load(std::memory_order_acquire);
        if (stop_.load())
            return;
        // A slot of the job, taken while Run still offers it; the job's
        // fields are those Run wrote before it offered the slots.
        int free = slots_.load(std::memory_order_relaxed);
        while (free > 0 && !slots_.compare_exchange_weak(free, free - 1, std::memory_order_acquire,
                                                         std::memory_order_relaxed)) {
        }
        if (free <= 0)
            continue;
        Drain();
        finished_.fetch_add(1, std::memory_order_release);
        finished_.notify_one();
    }
}

void WorkerPool::Run(std::size_t tasks, unsigned maxThreads, TaskFn fn, void* context) {
    // A second caller (the power map redrawing while a grid command fills on
    // its worker thread) does its job alone rather than wait for the other
    // job to end: the window that asked must not freeze meanwhile.
    std::unique_lock<std::mutex> run(runMutex_, std::try_to_lock);
    if (!run.owns_lock()) {
        for (std::size_t t = 0; t < tasks; ++t)
            fn(context, t);
        return;
    }
    if (!started_ && maxThreads > 1 && tasks > 1)
        Start();
    fn_ = fn;
    context_ = context;
    tasks_ = tasks;
    next_.store(0, std::memory_order_relaxed);
    const int helpers = static_cast<int>(std::min<std::size_t>(
        {workers_.size(), maxThreads > 0 ? maxThreads - 1 : 0, tasks > 0 ? tasks - 1 : 0}));
    if (helpers == 0) {
        Drain();
        return;
    }
    finished_.store(0, std::memory_order_relaxed);
    slots_.store(helpers, std::memory_order_release);
    jobsOffered_.fetch_add(1, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    Drain();
    // No worker may take the job from here on; wait for those that did.
    const int took = helpers - slots_.exchange(0, std::memory_order_acq_rel);
    for (int done = finished_.load(std::memory_order_acquire); done != took;
         done = finished_.load(std::memory_order_acquire))
        AwaitChange(finished_, done, kFinishSpin);
}

} // namespace potmax
