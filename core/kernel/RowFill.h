#pragma once

#include <cstddef>

#include "core/kernel/CellTerms.h"
#include "core/kernel/MaximumTracker.h"

namespace potmax::kernel {

// A row function stores the power of every cell of one row, whose column 0 is
// cell index `first`, and tracks them in `tracker`. The unchecked ones only
// run on rows whose cells are all defined (RowTerms::Defined). A checked one
// returns true when some cell may be undefined (CheckedCell::doubt); the row then
// goes through SettleRow, and the tracker is left for SettleRow to update.
using RowFn = bool (*)(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                       std::size_t first, Tracker& tracker);

// One cell at a time, any x86-64; Check: the checked variant.
template <bool Check>
bool FillRowScalar(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                   std::size_t first, Tracker& tracker);

// Four cells at a time, only where Avx2Supported(). Stream: written past the
// cache (non-temporal stores), which StoreFence orders before anything that
// follows.
template <bool Stream, bool Check>
bool FillRowAvx2(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                 std::size_t first, Tracker& tracker);
void StoreFence();

struct Flags {
    bool zero = false;
    bool notFinite = false;
};

// The row again, one cell at a time, sorting out each undefined cell as the
// reference fill does: it keeps 0 and is counted in flags.
void SettleRow(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
               Flags& flags, std::size_t first, Tracker& tracker);

} // namespace potmax::kernel
