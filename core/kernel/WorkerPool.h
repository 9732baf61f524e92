#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace potmax {

// Worker threads kept for the whole run, started on first use and joined at
// exit. A job is a count of independent tasks handed out one at a time; the
// calling thread takes part, so a job always completes even when no worker
// could be started. Between jobs the workers spin for a moment before they
// sleep, so that a job following closely on another starts in microseconds.
class WorkerPool {
public:
    using TaskFn = void (*)(void* context, std::size_t task);

    // How long an idle worker spins after a job before it sleeps: enough for
    // jobs that follow each other within tens of microseconds, short enough
    // that the workers burn little between the frames of a window. Waking
    // sleeping workers costs about 0.1 ms (bench_worker_pool).
    static constexpr std::chrono::microseconds kIdleSpin{50};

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
    // One job at a time on the workers: a job asked for while another runs is
    // done by its caller alone. fn must not throw.
    void Run(std::size_t tasks, unsigned maxThreads, TaskFn fn, void* context);

    // Workers that have stopped spinning and sleep until the next job, so a
    // caller can wait for that rather than for a guessed time.
    unsigned Asleep() const { return static_cast<unsigned>(asleep_.load()); }

    // Jobs handed to the workers so far (a job its caller did alone is not
    // one): what a benchmark counts to see that no worker was woken.
    std::uint64_t JobsOffered() const { return jobsOffered_.load(std::memory_order_relaxed); }

private:
    void Start();
    void WorkerLoop(std::uint32_t seen);
    void Drain() noexcept;

    std::mutex runMutex_; // one job at a time; guards workers_ and started_
    std::vector<std::thread> workers_;
    bool started_ = false;

    // The current job, written by Run while no worker can claim it.
    TaskFn fn_ = nullptr;
    void* context_ = nullptr;
    std::size_t tasks_ = 0;
    std::atomic<std::size_t> next_{0};         // next task to hand out
    std::atomic<int> slots_{0};                // workers the job may still take
    std::atomic<int> finished_{0};             // workers that took it and are done
    std::atomic<std::uint32_t> generation_{0}; // a new job, or the end
    std::atomic<bool> stop_{false};
    std::atomic<int> asleep_{0};
    std::atomic<std::uint64_t> jobsOffered_{0};
};

// Calls fn(first, last) for consecutive chunks [first, last) that cover
// [0, rows), in any order, on the threads of the shared pool, the caller
// included, and returns when all are done. Chunks of rowsPerChunk rows
// (0: about eight a thread, so that a slow processor takes less; one chunk
// that covers every row runs on the caller alone); at most
// maxThreads threads (0: all). fn must not throw nor call ParallelRows.
template <class Fn>
void ParallelRows(std::size_t rows, Fn&& fn, std::size_t rowsPerChunk = 0,
                  unsigned maxThreads = 0) {
    if (rows == 0)
        return;
    if (rowsPerChunk >= rows) {
        fn(std::size_t{0}, rows); // one chunk: the pool is not even woken
        return;
    }
    WorkerPool& pool = WorkerPool::Shared();
    const unsigned threads = maxThreads == 0 ? pool.Threads() : maxThreads;
    if (rowsPerChunk == 0)
        rowsPerChunk = (rows + std::size_t{threads} * 8 - 1) / (std::size_t{threads} * 8);
    struct Context {
        std::remove_reference_t<Fn>* fn;
        std::size_t rows, perChunk;
    } context{&fn, rows, rowsPerChunk};
    const auto task = [](void* c, std::size_t t) {
        const Context& ctx = *static_cast<Context*>(c);
        const std::size_t first = t * ctx.perChunk;
        const std::size_t last = first + ctx.perChunk < ctx.rows ? first + ctx.perChunk : ctx.rows;
        (*ctx.fn)(first, last);
    };
    pool.Run((rows + rowsPerChunk - 1) / rowsPerChunk, threads, task, &context);
}

} // namespace potmax
