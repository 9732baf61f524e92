#pragma once

#include <cstddef>

#include "core/kernel/CellTerms.h"
#include "core/kernel/GridKernel.h"
#include "core/kernel/MaximumTracker.h"

namespace potmax::kernel {

// The row functions of one processor level, over row r, whose column 0 is
// cell index `first`:
// - search: sees every cell of the row in the tracker and stores nothing;
// - read: stores the cells of columns [from, to) into out[0, to - from).
// The unchecked ones only run on rows whose cells are all defined
// (RowTerms::Defined). A checked one returns true when some cell may be
// undefined (CheckedCell::doubt): the row is then settled one cell at a time
// (SettleRow), and the tracker is left as it was for it.
using SearchFn = bool (*)(const ColumnTables& t, const RowTerms& r, std::size_t side, double first,
                          Tracker& tracker);
using ReadFn = bool (*)(const ColumnTables& t, const RowTerms& r, std::size_t from, std::size_t to,
                        double* out);

struct RowFns {
    SearchFn search, searchChecked;
    ReadFn read, readChecked;
};

RowFns ScalarRowFns();
// Only on x86-64 and only where the processor has the instructions.
RowFns Avx2RowFns();
RowFns Avx512RowFns();

// Those of ResolveVariant(v).
const RowFns& RowFnsOf(Variant v) noexcept;

struct Flags {
    bool zero = false; // a cell of zero impedance
    bool tiny = false; // one whose impedance's squares underflow to 0
    bool notFinite = false;
};

// Columns [from, to) one cell at a time, as the reference fill sorts out each
// undefined cell: it holds 0 and is counted in flags. Into out (when not
// null) and the tracker (when not null).
void SettleRow(const ColumnTables& t, const RowTerms& r, std::size_t from, std::size_t to,
               double first, Flags& flags, double* out, Tracker* tracker);

} // namespace potmax::kernel
