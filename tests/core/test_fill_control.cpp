/*
 * Runs fills under a FillControl that is shared with a second thread: rowsDone is read while the
 * fill runs, and cancel is raised to stop it. A followed fill must give the same bits as one
 * without a control. A cancelled one must leave the record without a grid but otherwise as it was,
 * and ready for the next fill.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "CircuitFixtures.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::test::SetDefaults;

namespace {

// As integers, -0 and +0 differ and identical NaNs match, which == on doubles would get the other
// way round.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct Threading {
    const char* what;
    unsigned threads; // 0: as ComputePowerGrid chooses
};

const Threading kRuns[] = {{"one thread", 1}, {"all threads", 0}};

// Any thread count but 0 goes straight to the kernel, so the single-threaded path runs even where
// ComputePowerGrid would take more threads.
ComputeStatus Fill(CircuitState& s, const Threading& run, FillControl* control) {
    if (run.threads == 0)
        return control != nullptr ? ComputePowerGrid(s, *control) : ComputePowerGrid(s);
    return kernel::FillPowerGrid(s, kernel::Variant::Best, run.threads, control);
}

// Grid, recorded maximum and the record's last-cell values bit for bit.
void ExpectSameResult(const CircuitState& a, const CircuitState& b, const std::string& what) {
    // The sides have to agree before the memcmp, whose length comes from a's side alone. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.PowerGrid.Side(), b.PowerGrid.Side()) << what;
    const std::size_t side = a.PowerGrid.Side();
    EXPECT_EQ(std::memcmp(AllCells(a.PowerGrid).data(), AllCells(b.PowerGrid).data(),
                          side * side * sizeof(double)),
              0)
        << what;
    const auto ma = a.PowerGrid.RecordedMaximum(), mb = b.PowerGrid.RecordedMaximum();
    ASSERT_EQ(ma.has_value(), mb.has_value()) << what;
    // Testing ma alone is enough, since both were just found to have a maximum or both to lack
    // one.
    if (ma) {
        EXPECT_EQ(Bits(ma->value), Bits(mb->value)) << what;
        EXPECT_EQ(ma->i, mb->i) << what;
        EXPECT_EQ(ma->j, mb->j) << what;
    }
    EXPECT_EQ(Bits(a.IL.real), Bits(b.IL.real)) << what;
    EXPECT_EQ(Bits(a.IL.imag), Bits(b.IL.imag)) << what;
    EXPECT_EQ(Bits(a.VL.real), Bits(b.VL.real)) << what;
    EXPECT_EQ(Bits(a.ComplexResult.real), Bits(b.ComplexResult.real)) << what;
    EXPECT_EQ(a.i, b.i) << what;
}

} // namespace

TEST(FillControl, FollowedFillGivesTheSameResultAndCountsEveryRowOnce) {
    struct Grid {
        const char* what;
        double E, Re, Xe;
        int N;
        ComputeStatus expected;
    };
    // With Re = 0 every RL is 0 as well, so in each row a cell with XL = -Xe has no impedance
    // left. Power grows with the square of E, so E = 1e306 takes cells past the largest double,
    // about 1.8e308.
    const Grid grids[] = {
        {"defaults", 100, 50, 20, 300, ComputeStatus::Ok},
        {"rows of zero impedance", 100, 0, 20, 1500, ComputeStatus::ZeroImpedance},
        {"cells that overflow", 1e306, 50, 20, 1499, ComputeStatus::NotFinite},
        {"threaded, negative Xe", 100, 50, -20, 2048, ComputeStatus::Ok},
    };
    for (const Grid& g : grids) {
        for (const Threading& run : kRuns) {
            const std::string what = std::string(g.what) + " / " + run.what;
            CircuitState plain, followed;
            for (CircuitState* s : {&plain, &followed}) {
                SetDefaults(*s);
                s->E = g.E;
                s->Re = g.Re;
                s->Xe = g.Xe;
                s->N = static_cast<Integer>(g.N);
            }
            ASSERT_EQ(Fill(plain, run, nullptr), g.expected) << what;

            FillControl control;
            std::atomic<bool> over{false}, monotonic{true}, inRange{true};
            std::thread watcher([&] {
                std::int64_t last = 0;
                while (!over.load()) {
                    const std::int64_t now = control.rowsDone.load();
                    // Once false, a flag stays false, so a single step back or overcount is still
                    // known after the join.
                    monotonic = monotonic && now >= last;
                    inRange = inRange && now <= g.N + 1;
                    last = now;
                }
            });
            // No ASSERT may stand between the start of the thread and its join: it would return
            // from the test, and destroying a joinable std::thread ends the program.
            const ComputeStatus status = Fill(followed, run, &control);
            over = true;
            watcher.join();
            EXPECT_EQ(status, g.expected) << what;
            // Rows with failing cells count too: ZeroImpedance and NotFinite are the outcome of a
            // whole fill and do not cut it short.
            EXPECT_EQ(control.rowsDone.load(), g.N + 1) << what;
            EXPECT_TRUE(monotonic.load()) << what;
            EXPECT_TRUE(inRange.load()) << what;
            ExpectSameResult(followed, plain, what);
        }
    }
}

TEST(FillControl, CancelFromAnotherThreadLeavesNoGrid) {
    // On a record without a grid and on one with a grid of the same size:
    // a cancelled run describes no grid.
    constexpr int kN = 20000;
    for (const bool refill : {false, true}) {
        for (const Threading& run : kRuns) {
            const std::string what =
                std::string(refill ? "after a grid" : "first grid") + " / " + run.what;
            CircuitState s;
            SetDefaults(s);
            s.N = kN;
            s.i = 7;
            s.IL = {3, 4};
            // A fill on all threads takes milliseconds: on a busy machine the
            // canceller may come too late, and the fill then has to be whole.
            ComputeStatus status = ComputeStatus::Ok;
            FillControl control;
            for (int attempt = 0; attempt < 20 && status == ComputeStatus::Ok; ++attempt) {
                if (refill) {
                    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok) << what;
                } else {
                    s.PowerGrid.Release();
                }
                // These markers are set anew in each attempt, as a fill that ran to its end may
                // have overwritten them. A cancelled one must leave them alone.
                s.i = 7;
                s.IL = {3, 4};
                // Both have to be reset before the canceller starts. A cancel left raised would
                // stop the fill before its first row, and an old row count would let the canceller
                // act at once.
                control.cancel = false;
                control.rowsDone = 0;
                std::thread canceller([&] {
                    // Waiting for the first finished row puts the cancel inside the fill. The loop
                    // ends only if the fill counts at least one row; without that, the join would
                    // never return.
                    while (control.rowsDone.load() == 0) {
                    }
                    control.cancel = true;
                });
                status = Fill(s, run, &control);
                canceller.join();
                if (status == ComputeStatus::Ok) {
                    ASSERT_EQ(control.rowsDone.load(), kN + 1) << what << ": a fill not cancelled";
                }
            }
            EXPECT_EQ(status, ComputeStatus::Cancelled) << what;
            EXPECT_LT(control.rowsDone.load(), kN + 1) << what << ": not stopped mid-fill";
            EXPECT_FALSE(s.PowerGrid.Exists()) << what;
            EXPECT_EQ(s.PowerGrid.Side(), 0u) << what;
            EXPECT_FALSE(s.PowerGrid.RecordedMaximum().has_value()) << what;
            EXPECT_EQ(s.i, 7) << what;
            EXPECT_EQ(s.IL.real, 3.0) << what;

            // The record serves the next fill as if nothing had happened.
            CircuitState fresh;
            SetDefaults(fresh);
            s.N = fresh.N = 40;
            ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok) << what;
            ASSERT_EQ(ComputePowerGrid(fresh), ComputeStatus::Ok) << what;
            ExpectSameResult(s, fresh, what + ", next fill");
        }
    }
}

TEST(FillControl, CancelledBeforeTheStartWritesNothing) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    FillControl control;
    // The record comes in with a whole grid, and that grid must be dropped even though no row of
    // the new fill is done.
    control.cancel = true;
    EXPECT_EQ(ComputePowerGrid(s, control), ComputeStatus::Cancelled);
    EXPECT_EQ(control.rowsDone.load(), 0);
    EXPECT_FALSE(s.PowerGrid.Exists());
    // An invalid N is still refused as such.
    s.N = 0;
    // The cancel is still raised here, so this holds only if N is checked before the flag.
    EXPECT_EQ(ComputePowerGrid(s, control), ComputeStatus::InvalidSampleCount);
}
