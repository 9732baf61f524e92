/*
 * Runs numbered tasks on the calling thread and a lazily started set of workers. Run publishes a
 * job from its own stack, bumps the generation, wakes the workers, drains tasks alongside them and
 * waits until none is busy. runMutex_ admits one Run at a time, while mutex_ guards the job
 * pointer and the counters. A task must therefore not call Run or Threads on the same pool.
 */
#include "core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <system_error>

namespace potmax {

struct WorkerPool::Job {
    std::size_t tasks = 0;
    TaskFn fn = nullptr;
    void* context = nullptr;
    unsigned helpersLeft = 0; // guarded by mutex_
    std::atomic<std::size_t> next{0};

    void Drain() noexcept {
        // Relaxed order is enough: the counter only hands out distinct indices, and helpers'
        // results reach the caller through mutex_.
        for (std::size_t t = next.fetch_add(1, std::memory_order_relaxed); t < tasks;
             t = next.fetch_add(1, std::memory_order_relaxed))
            fn(context, t);
    }
};

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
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
            workers_.emplace_back(&WorkerPool::WorkerLoop, this);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

unsigned WorkerPool::Threads() {
    std::lock_guard<std::mutex> run(runMutex_);
    if (!started_)
        Start();
    return static_cast<unsigned>(workers_.size()) + 1;
}

void WorkerPool::WorkerLoop() {
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_)
            return;
        seen = generation_;
        Job* job = job_;
        // A late waker finds no job or no helper slot left and waits again; seen is already
        // updated, so it does not spin.
        if (job == nullptr || job->helpersLeft == 0)
            continue;
        --job->helpersLeft;
        ++busy_;
        lock.unlock();
        job->Drain();
        lock.lock();
        if (--busy_ == 0)
            finished_.notify_all();
    }
}

void WorkerPool::Run(std::size_t tasks, unsigned maxThreads, TaskFn fn, void* context) {
    std::lock_guard<std::mutex> run(runMutex_);
    if (!started_ && maxThreads > 1 && tasks > 1)
        Start();
    Job job;
    job.tasks = tasks;
    job.fn = fn;
    job.context = context;
    // The caller takes a share itself: 7 workers, maxThreads 4 and 3 tasks give min(7, 3, 2) = 2
    // helpers.
    const std::size_t helpers = std::min<std::size_t>(
        {workers_.size(), maxThreads > 0 ? maxThreads - 1 : 0, tasks > 0 ? tasks - 1 : 0});
    if (helpers == 0) {
        job.Drain();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job.helpersLeft = static_cast<unsigned>(helpers);
        job_ = &job;
        ++generation_;
    }
    wake_.notify_all();
    job.Drain();
    std::unique_lock<std::mutex> lock(mutex_);
    // Helpers use the stack job until busy_ drops to zero; clearing job_ under the same lock keeps
    // late wakers off it.
    finished_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
}

} // namespace potmax
