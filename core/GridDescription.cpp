/*
 * Computes grid powers on demand from the stored generator, steps and shared column tables; At is
 * a one-cell Read, and Read works row by row.
 */
#include "core/GridDescription.h"

#include "core/kernel/CellTerms.h"
#include "core/kernel/RowFill.h"

namespace potmax {

GridDescription& GridDescription::operator=(GridDescription&& other) noexcept {
    if (this != &other) {
        generator_ = other.generator_;
        steps_ = other.steps_;
        side_ = other.side_;
        columns_ = std::move(other.columns_);
        maximum_ = other.maximum_;
        other.Release();
    }
    return *this;
}

GridDescription::~GridDescription() = default;

void GridDescription::Release() noexcept {
    columns_.reset();
    side_ = 0;
    maximum_ = {};
}

double GridDescription::At(std::size_t i, std::size_t j) const {
    double p = 0.0;
    Read(static_cast<std::uint64_t>(i) * side_ + j, 1, &p);
    return p;
}

void GridDescription::Read(std::uint64_t first, std::size_t count, double* out) const {
    // An empty grid has side_ 0 and no column tables, so the division and dereference below must
    // not run; out stays untouched and At returns its 0.
    if (count == 0 || side_ == 0)
        return;
    const kernel::RowFns& rows = kernel::RowFnsOf(kernel::Variant::Best);
    const kernel::ColumnTables& t = *columns_;
    std::size_t i = static_cast<std::size_t>(first / side_);
    std::size_t from = static_cast<std::size_t>(first % side_);
    while (count > 0) {
        // With side_ 5, first 7 and count 6, the first pass reads columns 2 to 4 of row 1, the
        // second columns 0 to 2 of row 2.
        const std::size_t to = side_ - from < count ? side_ : from + count;
        const kernel::RowTerms r(steps_.rStep, i, generator_.E, generator_.Re);
        const bool defined = r.Defined(generator_.E, t);
        if ((defined ? rows.read : rows.readChecked)(t, r, from, to, out)) {
            // Works on the same range of out, so it must come before out advances.
            kernel::Flags unused;
            kernel::SettleRow(t, r, from, to, 0.0, unused, out, nullptr);
        }
        out += to - from;
        count -= to - from;
        from = 0;
        ++i;
    }
}

} // namespace potmax
