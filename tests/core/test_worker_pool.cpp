#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/kernel/WorkerPool.h"

using namespace potmax;

namespace {

// How often each row of [0, rows) was handed out, and whether the chunks were
// the asked-for ones: consecutive, of rowsPerChunk rows but the last.
struct Coverage {
    std::vector<std::atomic<int>> seen;
    std::atomic<bool> badChunk{false};

    explicit Coverage(std::size_t rows) : seen(rows) {}

    void Run(std::size_t rows, std::size_t perChunk, unsigned threads) {
        ParallelRows(
            rows,
            [&](std::size_t first, std::size_t last) {
                if (first >= last || last > rows ||
                    (perChunk != 0 &&
                     (first % perChunk != 0 || (last - first != perChunk && last != rows))))
                    badChunk = true;
                for (std::size_t r = first; r < last && r < rows; ++r)
                    ++seen[r];
            },
            perChunk, threads);
    }

    bool EachRowOnce() const {
        for (const std::atomic<int>& s : seen)
            if (s.load() != 1)
                return false;
        return true;
    }
};

} // namespace

TEST(WorkerPool, ParallelRowsHandsOutEveryRowOnce) {
    struct Case {
        const char* what;
        std::size_t rows, perChunk;
        unsigned threads; // 0: all
    };
    const Case cases[] = {
        {"one row", 1, 0, 0},
        {"fewer rows than threads", 5, 0, 0},
        {"chunks of one row", 1001, 1, 0},
        {"a last chunk that is short", 1001, 9, 0},
        {"one chunk larger than the rows", 37, 100, 0},
        {"the caller alone", 500, 7, 1},
        {"two threads", 500, 7, 2},
        {"more threads asked than there are", 300, 3, 1000},
        {"chunks chosen for the threads", 100000, 0, 0},
    };
    for (const Case& c : cases) {
        Coverage coverage(c.rows);
        coverage.Run(c.rows, c.perChunk, c.threads);
        EXPECT_TRUE(coverage.EachRowOnce()) << c.what;
        EXPECT_FALSE(coverage.badChunk.load()) << c.what;
    }
    bool called = false;
    ParallelRows(0, [&](std::size_t, std::size_t) { called = true; });
    EXPECT_FALSE(called) << "no rows, no call";
}

TEST(WorkerPool, JobsInQuickSuccessionAndFromSeveralThreads) {
    // Workers that still spin on one job take part in the next: no task may
    // be lost, run twice or run after its job has returned.
    constexpr int kJobs = 2000;
    std::size_t wrong = 0;
    for (int job = 0; job < kJobs; ++job) {
        const std::size_t rows = 1 + static_cast<std::size_t>(job % 97);
        std::vector<int> hits(rows, 0); // dies with the job: a late task would be caught by ASan
        ParallelRows(
            rows,
            [&](std::size_t first, std::size_t last) {
                for (std::size_t r = first; r < last; ++r)
                    ++hits[r];
            },
            1);
        for (int h : hits)
            wrong += h != 1;
    }
    EXPECT_EQ(wrong, 0u);

    // Jobs from two callers at once run one after the other.
    std::atomic<std::size_t> total{0};
    const auto caller = [&] {
        for (int job = 0; job < 200; ++job)
            ParallelRows(
                64, [&](std::size_t first, std::size_t last) { total += last - first; }, 1);
    };
    std::thread other(caller);
    caller();
    other.join();
    EXPECT_EQ(total.load(), 2u * 200u * 64u);
}

TEST(WorkerPool, ASecondCallerDoesNotWaitForAJobInProgress) {
    // A grid fill holds the pool on its thread; the map's redraw on the event
    // thread must go on alone instead of waiting for the fill to end.
    std::atomic<bool> release{false}, held{false};
    std::thread fill([&] {
        ParallelRows(
            64,
            [&](std::size_t, std::size_t) {
                held = true;
                while (!release)
                    std::this_thread::yield();
            },
            1);
    });
    while (!held)
        std::this_thread::yield();
    std::atomic<std::size_t> done{0};
    std::atomic<bool> returned{false};
    std::thread redraw([&] {
        ParallelRows(
            100, [&](std::size_t first, std::size_t last) { done += last - first; }, 1);
        returned = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!returned && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool beforeRelease = returned.load();
    release = true;
    redraw.join();
    fill.join();
    EXPECT_TRUE(beforeRelease) << "the second job waited for the first";
    EXPECT_EQ(done.load(), 100u);
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Waits until every worker of the shared pool sleeps; false when they have
// not after a time no spin comes near.
bool AllWorkersAsleep(unsigned workers) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (WorkerPool::Shared().Asleep() != workers) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(WorkerPool::kIdleSpin);
    }
    return true;
}

// Between jobs that come far apart, as the frames of a window do, each
// worker spins for kIdleSpin after every job and then sleeps: the processor
// time from the end of a job until all sleep stays within that.
TEST(WorkerPool, IdleWorkersSpinNoLongerThanTheCap) {
    const unsigned all = WorkerPool::Shared().Threads();
    if (all < 2)
        GTEST_SKIP() << "no worker could be started";
    constexpr int kJobs = 20;
    double spent = 0;
    for (int n = 0; n < kJobs; ++n) {
        ParallelRows(
            std::size_t{all} * 8, [](std::size_t, std::size_t) {}, 1, all);
        const double before = CpuSeconds();
        ASSERT_TRUE(AllWorkersAsleep(all - 1)) << "job " << n << ": a worker never slept";
        spent += CpuSeconds() - before;
    }
    // Twice the cap a worker and a job, for the clock's reading, the going
    // to sleep and the wait here.
    const double bound =
        kJobs * (all - 1) * 2 * std::chrono::duration<double>(WorkerPool::kIdleSpin).count();
    EXPECT_LT(spent, bound) << all << " threads";
}

TEST(WorkerPool, WorkersAsleepAfterAPauseWakeForTheNextJob) {
    Coverage before(1000);
    before.Run(1000, 1, 0);
    EXPECT_TRUE(before.EachRowOnce());
    const unsigned all = WorkerPool::Shared().Threads();
    ASSERT_TRUE(AllWorkersAsleep(all - 1));
    std::atomic<unsigned> started{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // Each task waits until as many have started as there are threads (or a
    // generous time has passed), so only woken workers let every thread take
    // one: the caller alone would take them all in turn.
    ParallelRows(
        all,
        [&](std::size_t, std::size_t) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            ++started;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (started.load() < all && std::chrono::steady_clock::now() < until) {
            }
        },
        1);
    EXPECT_EQ(threads.size(), all);
}

namespace {

// Pools made, used once and ended at once, many times over: a worker that
// starts to run only after its pool began to end must still see the end.
[[noreturn]] void MakeAndEndPools() {
    alarm(60); // a worker asleep for good would hang the exit
    for (int k = 0; k < 100; ++k) {
        WorkerPool pool;
        const unsigned threads = pool.Threads();
        pool.Run(
            std::size_t{threads} * 2, threads, [](void*, std::size_t) {}, nullptr);
    }
    std::exit(0);
}

} // namespace

TEST(WorkerPoolDeathTest, PoolsEndedRightAfterTheirStartEndTheirWorkers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(MakeAndEndPools(), ::testing::ExitedWithCode(0), "");
}
