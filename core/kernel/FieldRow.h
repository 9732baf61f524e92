#pragma once

#include <cstddef>
#include <vector>

#include "core/kernel/CellTerms.h"

namespace potmax::map {

// The resistance parts of a row of pixels side by side, for several at a time.
struct ResistanceTable {
    std::vector<double> rl, bR2, EbR, zbR;
    explicit ResistanceTable(std::size_t n) : rl(n), bR2(n), EbR(n), zbR(n) {}
    kernel::RowPart<double> At(std::size_t col) const {
        return {rl[col], bR2[col], EbR[col], zbR[col]};
    }
};

// The powers of pixels [from, width) of one row of the field, whose reactance
// part is x, into line (indexed by column).
using FieldRowFn = void (*)(const ResistanceTable& t, const kernel::ColumnPart<double>& x,
                            std::size_t from, std::size_t width, double* line);

void FieldRowScalar(const ResistanceTable& t, const kernel::ColumnPart<double>& x, std::size_t from,
                    std::size_t width, double* line);
// Only on x86-64 and only where the processor has the instructions.
FieldRowFn FieldRowAvx2();
FieldRowFn FieldRowAvx512();

} // namespace potmax::map
