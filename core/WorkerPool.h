#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace potmax {

// Worker threads kept for the whole run, started on first use and joined at
// exit. A job is a count of independent tasks; the calling thread takes part,
// so a job always completes even when no worker could be started.
class WorkerPool {
public:
    using TaskFn = void (*)(void* context, std::size_t task);

    // The pool of the process.
    static WorkerPool& Shared();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Threads a job may use, the caller included; starts the workers the
    // first time. 1 when none could be started.
    unsigned Threads();

    // Runs fn(context, t) once for every t in [0, tasks) on at most
    // maxThreads threads, the caller included, and returns when all are done.
    // fn must not throw.
    void Run(std::size_t tasks, unsigned maxThreads, TaskFn fn, void* context);

private:
    struct Job;
    void Start();
    void WorkerLoop();

    std::mutex runMutex_; // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::thread> workers_;
    Job* job_ = nullptr;
    unsigned long long generation_ = 0;
    unsigned busy_ = 0;
    bool started_ = false;
    bool stop_ = false;
};

} // namespace potmax
