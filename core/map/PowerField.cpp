/*
 * Fills a raster of load powers and finds its extremes, sharing the work among threads by bands.
 * ComputePowerField works out once, before any row starts, what depends on the column alone; each
 * row then adds its own reactance part and runs the one row function picked by RowFor.
 * LargestPower and SmallestPower reduce a finished field in two stages: every band leaves its
 * result in its own slot, and the slots are folded once ParallelRows is done. No lock is needed,
 * since no two bands write the same element.
 */
#include "core/map/PowerField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/kernel/CellTerms.h"
#include "core/kernel/FieldRow.h"
#include "core/kernel/GridKernel.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::map {

namespace {

using kernel::FieldRowFn;

// The widest row this processor runs, of those the variant allows.
FieldRowFn RowFor(FieldVariant variant) {
    const bool avx512 = kernel::Avx512Supported(), avx2 = kernel::Avx2Supported();
    switch (variant) {
        case FieldVariant::Best:
            return avx512 ? kernel::FieldRowAvx512()
                   : avx2 ? kernel::FieldRowAvx2()
                          : &kernel::FieldRowScalar;
        case FieldVariant::Avx512:
            return avx512 ? kernel::FieldRowAvx512() : &kernel::FieldRowScalar;
        case FieldVariant::Avx2:
            return avx2 ? kernel::FieldRowAvx2() : &kernel::FieldRowScalar;
        case FieldVariant::Scalar:
            break;
    }
    return &kernel::FieldRowScalar;
}

} // namespace

double MapPower(const Generator& g, const Load& load) {
    // RowPartOf takes RL, which changes from column to column; ColumnPartOf takes XL, fixed along
    // a row. The grid is built from the same two parts.
    return kernel::FieldPower(kernel::RowPartOf(load.RL, g.E, g.Re),
                              kernel::ColumnPartOf(load.XL, g.E, g.Xe));
}

void ComputePowerField(const Generator& g, const MapArea& area, std::size_t width,
                       std::size_t height, std::vector<double>& out, unsigned threads,
                       FieldVariant variant) {
    out.resize(width * height);
    // A zero width or height ends here, which also keeps 16384 / width below from dividing by
    // zero.
    if (out.empty())
        return;
    const MapMapping field = MapMapping::OfField(area, width, height);
    // Filled before the rows are shared out and only read afterwards: a 1000 x 800 map needs 1000
    // resistance parts, not 800 000.
    kernel::ResistanceTable table(width);
    for (std::size_t col = 0; col < width; ++col)
        table.Set(col, kernel::RowPartOf(field.CentreRL(col), g.E, g.Re));
    const FieldRowFn fill = RowFor(variant);
    auto rows = [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            const kernel::ColumnPart<double> x =
                kernel::ColumnPartOf(field.CentreXL(row), g.E, g.Xe);
            fill(table, x, 0, width, out.data() + row * width);
        }
    };
    // Bands of rows of about 16 000 pixels: few enough to share cheaply.
    const std::size_t rowsPerBand = std::max<std::size_t>(1, 16384 / width);
    // A width of 1000 gives bands of 16 rows; one above 16384 divides to 0 and is raised to a
    // single row.
    ParallelRows(height, rows, rowsPerBand, threads);
}

} // namespace potmax::map

namespace potmax::map {

double LargestPower(const std::vector<double>& field) {
    // Bands of about 64 000 powers, each with four running maxima side by
    // side, not one long chain; NaN fails the comparison and is passed over.
    constexpr std::size_t kBand = 1 << 16;
    // Rounded up, so the last band may be short: 800 000 powers make 13 bands, the last of 13 568.
    // An empty field makes none and the result stays 0.
    const std::size_t bands = (field.size() + kBand - 1) / kBand;
    std::vector<double> top(bands, 0.0);
    ParallelRows(bands, [&](std::size_t first, std::size_t last) {
        for (std::size_t b = first; b < last; ++b) {
            const std::size_t end = std::min(field.size(), (b + 1) * kBand);
            double most[4] = {0.0, 0.0, 0.0, 0.0};
            std::size_t n = b * kBand;
            for (; n + 4 <= end; n += 4)
                for (std::size_t k = 0; k < 4; ++k)
                    most[k] = field[n + k] > most[k] ? field[n + k] : most[k];
            // Up to three powers left by the groups of four; only the last band can have them, as
            // kBand is a multiple of 4.
            for (; n < end; ++n)
                most[0] = field[n] > most[0] ? field[n] : most[0];
            top[b] = std::max(std::max(most[0], most[1]), std::max(most[2], most[3]));
        }
    });
    double largest = 0.0;
    for (const double t : top)
        largest = t > largest ? t : largest;
    return largest;
}

double SmallestPower(const std::vector<double>& field) {
    constexpr std::size_t kBand = 1 << 16;
    const std::size_t bands = (field.size() + kBand - 1) / kBand;
    // Infinity marks "nothing found yet": a band of NaNs keeps it and so cannot win the final
    // fold.
    const double none = std::numeric_limits<double>::infinity();
    std::vector<double> least(bands, none);
    ParallelRows(bands, [&](std::size_t first, std::size_t last) {
        for (std::size_t b = first; b < last; ++b) {
            const std::size_t end = std::min(field.size(), (b + 1) * kBand);
            double low = none;
            // NaN fails the comparison and is passed over.
            for (std::size_t n = b * kBand; n < end; ++n)
                low = field[n] < low ? field[n] : low;
            least[b] = low;
        }
    });
    double smallest = none;
    for (const double l : least)
        smallest = l < smallest ? l : smallest;
    // Still infinity means that no finite power was met, reported as 0.
    return smallest == none ? 0.0 : smallest;
}

} // namespace potmax::map
