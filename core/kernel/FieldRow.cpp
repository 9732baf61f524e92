#include "core/kernel/FieldRow.h"

#include <limits>

namespace potmax::kernel {

// Each x - x is 0 only when x is finite; the vector rows (FieldRowBody.h)
// take the same steps on every lane.
double FieldPower(const RowPart<double>& r, const ColumnPart<double>& x) {
    const Cell<double> k(r, x);
    const double sI = (k.vlR * k.cjI) + (k.vlI * k.ilR);
    const double finite = (k.den - k.den) + (k.ilR - k.ilR) + (k.ilI - k.ilI) + (k.vlR - k.vlR) +
                          (k.vlI - k.vlI) + (k.sR - k.sR) + (sI - sI);
    return finite == 0.0 && k.den != 0.0 && k.sR >= 0.0 ? k.sR
                                                        : std::numeric_limits<double>::quiet_NaN();
}

void FieldRowScalar(const ResistanceTable& t, const ColumnPart<double>& x, std::size_t from,
                    std::size_t width, double* line) {
    for (std::size_t col = from; col < width; ++col)
        line[col] = FieldPower(t.At(col), x);
}

} // namespace potmax::kernel
