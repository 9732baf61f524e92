#include <cmath>

#include "core/kernel/RowFill.h"

namespace potmax::kernel {

namespace {

bool AllFinite(const CheckedCell<double>& c) {
    return std::isfinite(c.den) && std::isfinite(c.ilR) && std::isfinite(c.ilI) &&
           std::isfinite(c.vlR) && std::isfinite(c.vlI) && std::isfinite(c.sR) &&
           std::isfinite(c.sI);
}

} // namespace

template <bool Check>
bool FillRowScalar(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                   std::size_t first, Tracker& tracker) {
    double doubt = 0.0;
    Tracker::Slot own = tracker.Single();
    double index = static_cast<double>(first);
    for (std::size_t j = 0; j < side; ++j, index += 1.0) {
        if constexpr (Check) {
            const CheckedCell<double> c(r, t.At(j));
            row[j] = c.sR;
            own.See(c.sR, index);
            doubt += c.doubt;
        } else {
            const Cell<double> c(r, t.At(j));
            row[j] = c.sR;
            own.See(c.sR, index);
        }
    }
    if (doubt != doubt)
        return true; // the row is settled and tracked again
    tracker.SetSingle(own);
    return false;
}

template bool FillRowScalar<false>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                   std::size_t, Tracker&);
template bool FillRowScalar<true>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                  std::size_t, Tracker&);

void SettleRow(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
               Flags& flags, std::size_t first, Tracker& tracker) {
    for (std::size_t j = 0; j < side; ++j) {
        const CheckedCell<double> c(r, t.At(j));
        if (c.den == 0.0) {
            row[j] = 0.0;
            flags.zero = true;
        } else if (AllFinite(c)) {
            row[j] = c.sR;
        } else {
            row[j] = 0.0;
            flags.notFinite = true;
        }
    }
    for (std::size_t j = 0; j < side; ++j)
        tracker.See(row[j], static_cast<double>(first + j));
}

} // namespace potmax::kernel
