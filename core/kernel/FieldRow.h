#pragma once

#include <cstddef>
#include <vector>

#include "core/kernel/CellTerms.h"

// The power map's cells: the grid's cell arithmetic (Cell) on the load at a
// pixel's centre, NaN where the load-power sequence gives no power or a
// negative one. A row of pixels shares its reactance part; the resistance
// parts of its columns stand side by side for several pixels at a time.
namespace potmax::kernel {

// The resistance parts of a row of pixels side by side, for several at a time.
struct ResistanceTable {
    std::vector<double> rl, bR2, EbR, zbR;
    explicit ResistanceTable(std::size_t n) : rl(n), bR2(n), EbR(n), zbR(n) {}
    RowPart<double> At(std::size_t col) const { return {rl[col], bR2[col], EbR[col], zbR[col]}; }
    void Set(std::size_t col, const RowPart<double>& r) {
        rl[col] = r.rl;
        bR2[col] = r.bR2;
        EbR[col] = r.EbR;
        zbR[col] = r.zbR;
    }
};

// The power of one load, or NaN where it has none: a zero divisor leaves the
// current infinite or NaN, and a step out of range carries on to the end.
double FieldPower(const RowPart<double>& r, const ColumnPart<double>& x);

// The powers of pixels [from, width) of one row of the field, whose reactance
// part is x, into line (indexed by column).
using FieldRowFn = void (*)(const ResistanceTable& t, const ColumnPart<double>& x, std::size_t from,
                            std::size_t width, double* line);

void FieldRowScalar(const ResistanceTable& t, const ColumnPart<double>& x, std::size_t from,
                    std::size_t width, double* line);
// Only on x86-64 and only where the processor has the instructions.
FieldRowFn FieldRowAvx2();
FieldRowFn FieldRowAvx512();

} // namespace potmax::kernel
