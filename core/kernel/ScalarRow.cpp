/*
 * Supplies the row functions that work one double at a time, and settles cell by cell the rows a
 * checked search or read reports as doubtful.
 */
#include <cmath>

#include "core/kernel/RowFill.h"
// After the other headers, as in the vector row files.
#include "core/kernel/RowBody.h"

namespace potmax::kernel {

namespace {

// A finite sR alone is not enough: one infinite or NaN intermediate makes the cell undefined.
bool AllFinite(const CheckedCell<double>& c) {
    return std::isfinite(c.den) && std::isfinite(c.ilR) && std::isfinite(c.ilI) &&
           std::isfinite(c.vlR) && std::isfinite(c.vlI) && std::isfinite(c.sR) &&
           std::isfinite(c.sI);
}

} // namespace

RowFns ScalarRowFns() {
    return {&body::Search<double, false>, &body::Search<double, true>, &body::Read<double, false>,
            &body::Read<double, true>};
}

void SettleRow(const ColumnTables& t, const RowTerms& r, std::size_t from, std::size_t to,
               double first, Flags& flags, double* out, Tracker* tracker) {
    for (std::size_t j = from; j < to; ++j) {
        const CheckedCell<double> c(r, t.At(j));
        double p = 0.0;
        // Tested before finiteness, so a zero den is never counted as notFinite.
        if (c.den == 0.0)
            // Zero only where both parts of the impedance are.
            (r.bR == 0.0 && t.xl[j] + t.xe == 0.0 ? flags.zero : flags.tiny) = true;
        else if (AllFinite(c))
            p = c.sR;
        else
            flags.notFinite = true;
        if (out != nullptr)
            out[j - from] = p;
        // Undefined cells compete too, as 0, which beats the tracker's initial -inf.
        if (tracker != nullptr)
            tracker->See(p, first + static_cast<double>(j));
    }
}

} // namespace potmax::kernel
