// The grid commands computed on a record of their own and taken over
// afterwards give the shared record the same bits as computing on it.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandFront.h"
#include "commands/GridCommand.h"
#include "core/CircuitState.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"

namespace potmax {
namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// A record that has been used before: an older grid of another size, a load
// power, a cursor point.
void Prepare(CircuitState& s) {
    s.E = 10;
    s.Re = 3;
    s.Xe = -2;
    // The same count as in the row same_size_as_before and in the first pass of the later loop, so
    // that both an equal and a different grid size are met when a run is taken over.
    s.N = 11;
    s.k = 4;
    (void)ComputePowerGrid(s);
    FindMaximumPower(s);
    (void)ComputeOptimumLoad(s);
    // Set after the computations so that these could not overwrite them.
    // TakingOverLeavesWhatTheGridDoesNotWrite expects RL 7.5 and E 10 as literals, so change them
    // together.
    s.RL = 7.5;
    s.XL = -1.25;
    s.P = 12.5;
    s.PL = 0.75;
    s.RLPoint = 1.5;
    s.XLPoint = -2.5;
}

// Every field of the two records, bit for bit.
void ExpectSameRecord(const CircuitState& a, const CircuitState& b) {
    // The printed values are rounded, so two numbers that differ only in their last bits can look
    // equal in the failure text.
    const auto same = [](const char* name, double x, double y) {
        EXPECT_EQ(Bits(x), Bits(y)) << name << ": " << x << " vs " << y;
    };
    // The list is kept by hand: a field added to the record is not compared until it gets a line
    // here. The complex operands count as well, so adoption must also carry over these working
    // values.
    same("OperandA.real", a.OperandA.real, b.OperandA.real);
    same("OperandA.imag", a.OperandA.imag, b.OperandA.imag);
    same("OperandB.real", a.OperandB.real, b.OperandB.real);
    same("OperandB.imag", a.OperandB.imag, b.OperandB.imag);
    same("ComplexResult.real", a.ComplexResult.real, b.ComplexResult.real);
    same("ComplexResult.imag", a.ComplexResult.imag, b.ComplexResult.imag);
    same("E", a.E, b.E);
    same("Re", a.Re, b.Re);
    same("Xe", a.Xe, b.Xe);
    same("RL", a.RL, b.RL);
    same("XL", a.XL, b.XL);
    same("IL.real", a.IL.real, b.IL.real);
    same("IL.imag", a.IL.imag, b.IL.imag);
    same("VL.real", a.VL.real, b.VL.real);
    same("VL.imag", a.VL.imag, b.VL.imag);
    same("P", a.P, b.P);
    same("RLott", a.RLott, b.RLott);
    same("XLott", a.XLott, b.XLott);
    same("Pmax", a.Pmax, b.Pmax);
    same("PL", a.PL, b.PL);
    same("RLPoint", a.RLPoint, b.RLPoint);
    same("XLPoint", a.XLPoint, b.XLPoint);
    same("k", a.k, b.k);
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.j, b.j);
    EXPECT_EQ(a.iMax, b.iMax);
    EXPECT_EQ(a.jMax, b.jMax);
    EXPECT_EQ(a.N, b.N);
    EXPECT_EQ(a.ForgotMessage, b.ForgotMessage);
    EXPECT_EQ(a.InputErrorMessage, b.InputErrorMessage);
    EXPECT_EQ(a.EntryText, b.EntryText);
    EXPECT_EQ(a.EntryError, b.EntryError);
    // These two stop the helper early, since the buffers below are sized from the grid of a alone
    // and used for both. They end only this function, not the calling test.
    ASSERT_EQ(a.PowerGrid.Exists(), b.PowerGrid.Exists());
    ASSERT_EQ(a.PowerGrid.Side(), b.PowerGrid.Side());
    if (a.PowerGrid.Exists()) {
        const std::size_t side = a.PowerGrid.Side();
        std::vector<double> ca(side * side), cb(side * side);
        a.PowerGrid.Read(0, ca.size(), ca.data());
        b.PowerGrid.Read(0, cb.size(), cb.data());
        // The whole square of side * side samples is compared as bytes, as strict as Bits is for
        // single values.
        EXPECT_EQ(std::memcmp(ca.data(), cb.data(), side * side * sizeof(double)), 0);
        // What a later maximum search would find.
        const auto ma = a.PowerGrid.RecordedMaximum();
        const auto mb = b.PowerGrid.RecordedMaximum();
        // Must stop here on a mismatch, because mb is dereferenced below on the strength of ma
        // alone.
        ASSERT_EQ(ma.has_value(), mb.has_value());
        if (ma) {
            same("recorded maximum", ma->value, mb->value);
            EXPECT_EQ(ma->i, mb->i);
            EXPECT_EQ(ma->j, mb->j);
        }
    }
}

const EntryTexts kDefaults{"100", "50", "20", "50", "-20", "300", "10"};

// RL and XL keep their defaults, as the grid front does not look at them.
EntryTexts WithGrid(const char* E, const char* Re, const char* Xe, const char* N, const char* k) {
    EntryTexts t = kDefaults;
    t.E = E;
    t.Re = Re;
    t.Xe = Xe;
    t.N = N;
    t.k = k;
    return t;
}

struct Case {
    const char* name;
    EntryTexts texts;
    GridGoal goal;
    // Expected from both ways of computing, the direct one and the one on its own record.
    ComputeStatus status;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OwnRecord : public ::testing::TestWithParam<Case> {};

TEST_P(OwnRecord, TakenOverGivesTheBitsOfTheDirectComputation) {
    const Case& c = GetParam();
    const std::string_view kMessage =
        c.goal == GridGoal::Optimum ? kCommand2KMessage : kCommand3KMessage;
    // Any message fails the test, so a row here must have acceptable texts and a k above 1; the
    // failing statuses have to come from the computation, not from the front part.
    const MessageSink none = [](std::string_view m) { ADD_FAILURE() << m; };

    // As the commands used to run: everything on the shared record.
    CircuitState direct;
    Prepare(direct);
    ASSERT_TRUE(GridFrontPart(direct, c.texts, kMessage, none));
    // The search needs a filled grid, and only the Optimum goal goes on to the load. The final
    // status can therefore come from the fill or from ComputeOptimumLoad.
    ComputeStatus directStatus = ComputePowerGrid(direct);
    if (directStatus == ComputeStatus::Ok) {
        FindMaximumPower(direct);
        if (c.goal == GridGoal::Optimum)
            directStatus = ComputeOptimumLoad(direct);
    }
    ASSERT_EQ(directStatus, c.status);

    CircuitState shared;
    Prepare(shared);
    // The entries reach the shared record here and not through adoption, so the front part must
    // run on it before the outcome is taken over.
    const auto circuit = GridFrontPart(shared, c.texts, kMessage, none);
    ASSERT_TRUE(circuit);
    FillControl control;
    // The run gets the circuit and not the shared record, so the older grid left there by Prepare
    // cannot influence it.
    GridOutcome out = ComputeGridCommand(*circuit, c.goal, control);
    ASSERT_EQ(out.status, c.status);
    if (out.status != ComputeStatus::Ok)
        return; // nothing to take over; the window tests show the record kept
    // The outcome is handed over by move, so its status has to be looked at before this line and
    // out not used after it.
    AdoptGridOutcome(shared, std::move(out));
    ExpectSameRecord(direct, shared);
}

// For "too_large" the square of E would be 1e400, beyond a double, hence NotFinite.
// "ideal_generator" has both Re and Xe at 0. A count of 0 passes the front part as a valid text,
// and only the computation turns it down.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnRecord,
    ::testing::Values(Case{"optimum_defaults", kDefaults, GridGoal::Optimum, ComputeStatus::Ok},
                      Case{"maximum_defaults", kDefaults, GridGoal::Maximum, ComputeStatus::Ok},
                      Case{"same_size_as_before", WithGrid("1", "2", "3", "11", "4"),
                           GridGoal::Optimum, ComputeStatus::Ok},
                      Case{"one_sample", WithGrid("100", "50", "20", "1", "10"), GridGoal::Optimum,
                           ComputeStatus::Ok},
                      Case{"odd_count_negative_reactance",
                           WithGrid("7.5", "0.3", "-4e2", "77", "1.5"), GridGoal::Optimum,
                           ComputeStatus::Ok},
                      Case{"threaded_size", WithGrid("230", "8", "3", "900", "3"),
                           GridGoal::Maximum, ComputeStatus::Ok},
                      Case{"ideal_generator", WithGrid("100", "0", "0", "300", "10"),
                           GridGoal::Optimum, ComputeStatus::ZeroImpedance},
                      Case{"too_large", WithGrid("1e200", "50", "20", "300", "10"),
                           GridGoal::Maximum, ComputeStatus::NotFinite},
                      Case{"no_samples", WithGrid("100", "50", "20", "0", "10"), GridGoal::Optimum,
                           ComputeStatus::InvalidSampleCount},
                      Case{"optimum_beyond_the_Double",
                           WithGrid("100", "1e306", "1e306", "3", "100"), GridGoal::Optimum,
                           ComputeStatus::NotFinite}),
    [](const auto& info) { return std::string(info.param.name); });

// A run on its own record, taken over, gives the bits of the direct
// computation on the shared record, whatever grid the shared record had.
TEST(OwnRecord, TakenOverRunGivesTheBitsOfTheDirectComputation) {
    for (const char* N : {"11", "300"}) {
        SCOPED_TRACE(N);
        const EntryTexts texts = WithGrid("230", "8", "-3", N, "3");
        const MessageSink none = [](std::string_view m) { ADD_FAILURE() << m; };
        CircuitState direct;
        Prepare(direct);
        ASSERT_TRUE(GridFrontPart(direct, texts, kCommand2KMessage, none));
        ASSERT_EQ(ComputePowerGrid(direct), ComputeStatus::Ok);
        FindMaximumPower(direct);
        ASSERT_EQ(ComputeOptimumLoad(direct), ComputeStatus::Ok);

        CircuitState shared;
        Prepare(shared); // its grid has N = 11
        const auto circuit = GridFrontPart(shared, texts, kCommand2KMessage, none);
        ASSERT_TRUE(circuit);
        FillControl control;
        GridOutcome out = ComputeGridCommand(*circuit, GridGoal::Optimum, control);
        ASSERT_EQ(out.status, ComputeStatus::Ok);
        AdoptGridOutcome(shared, std::move(out));
        ExpectSameRecord(direct, shared);
    }
}

TEST(OwnRecord, TakingOverLeavesWhatTheGridDoesNotWrite) {
    CircuitState shared;
    Prepare(shared);
    // No front part runs in this test, so any change to the record comes from adoption; the old
    // values are kept first for the comparison.
    const double P = shared.P, RLott = shared.RLott, XLott = shared.XLott;
    FillControl control;
    AdoptGridOutcome(shared, ComputeGridCommand(Circuit{{100, 50, 20}, {}, {300, 10}},
                                                GridGoal::Maximum, control));
    EXPECT_EQ(shared.PowerGrid.Side(), 301u);
    // The power at the matched load, 100² / (4 · 50) = 50, which the largest sample has to reach
    // exactly.
    EXPECT_EQ(Bits(shared.Pmax), Bits(50.0));
    EXPECT_EQ(Bits(shared.P), Bits(P));
    EXPECT_EQ(Bits(shared.RLott), Bits(RLott)); // the plane does not look for the load
    EXPECT_EQ(Bits(shared.XLott), Bits(XLott));
    EXPECT_EQ(Bits(shared.RL), Bits(7.5));
    EXPECT_EQ(Bits(shared.E), Bits(10.0)); // the front part's to write
}

// A cancel wins over a fill that finished all the same, and so does one that
// came before the fill started.
TEST(OwnRecord, CancelEndsTheRunWithoutAGrid) {
    FillControl early;
    // Set before the call, so the run must end as Cancelled although its circuit is valid.
    early.cancel = true;
    const GridOutcome before =
        ComputeGridCommand(Circuit{{100, 50, 20}, {}, {300, 10}}, GridGoal::Optimum, early);
    EXPECT_EQ(before.status, ComputeStatus::Cancelled);
    // A cancelled outcome still carries a state, which is read here; only its grid is absent.
    EXPECT_FALSE(before.state->PowerGrid.Exists());

    FillControl late;
    // Stands in for the normal fill: it completes the grid, then raises the cancel and still
    // returns the status of the fill. Cancelled can thus only come from looking at the flag again
    // after the fill, and no second thread or timing is needed to show it.
    const GridFill cancelledMeanwhile = [](CircuitState& s, FillControl& c) {
        const ComputeStatus status = ComputePowerGrid(s);
        c.cancel = true;
        return status;
    };
    const GridOutcome during = ComputeGridCommand(Circuit{{100, 50, 20}, {}, {300, 10}},
                                                  GridGoal::Optimum, late, cancelledMeanwhile);
    EXPECT_EQ(during.status, ComputeStatus::Cancelled);
    // The fill did make a grid, so it has to be dropped again before the outcome is returned.
    EXPECT_FALSE(during.state->PowerGrid.Exists());
}

} // namespace
} // namespace potmax
