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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The grid's cell arithmetic (kernel::Cell) with the map's load: RL along a
// row of pixels takes the kernel's row part, XL down a column its column part.
kernel::RowPart<double> ResistancePart(double RL, const MapCircuit& c) {
    const double bR = RL + c.Re;
    return {RL, bR * bR, c.E * bR, 0.0 * bR};
}

kernel::ColumnPart<double> ReactancePart(double XL, const MapCircuit& c) {
    const double bI = XL + c.Xe;
    return {XL, bI * bI, 0.0 * bI, c.E * bI};
}

// The power of the cell, or NaN where the load-power sequence has none: a
// zero divisor leaves the current infinite or NaN, and a step out of range
// carries on to the end; each x - x is 0 only when x is finite.
double PowerOf(const kernel::RowPart<double>& r, const kernel::ColumnPart<double>& x) {
    const kernel::Cell<double> k(r, x);
    const double sI = (k.vlR * k.cjI) + (k.vlI * k.ilR);
    const double finite = (k.den - k.den) + (k.ilR - k.ilR) + (k.ilI - k.ilI) + (k.vlR - k.vlR) +
                          (k.vlI - k.vlI) + (k.sR - k.sR) + (sI - sI);
    return finite == 0.0 && k.den != 0.0 && k.sR >= 0.0 ? k.sR : kNaN;
}

// The widest row this processor runs, of those the variant allows.
FieldRowFn RowFor(FieldVariant variant) {
    const bool avx512 = kernel::Avx512Supported(), avx2 = kernel::Avx2Supported();
    switch (variant) {
        case FieldVariant::Best:
            return avx512 ? FieldRowAvx512() : avx2 ? FieldRowAvx2() : &FieldRowScalar;
        case FieldVariant::Avx512:
            return avx512 ? FieldRowAvx512() : &FieldRowScalar;
        case FieldVariant::Avx2:
            return avx2 ? FieldRowAvx2() : &FieldRowScalar;
        case FieldVariant::Scalar:
            break;
    }
    return &FieldRowScalar;
}

} // namespace

double PixelCentreRL(const MapArea& area, std::size_t width, std::size_t col) {
    return area.rlMin + ((static_cast<double>(col) + 0.5) / static_cast<double>(width)) *
                            (area.rlMax - area.rlMin);
}

double PixelCentreXL(const MapArea& area, std::size_t height, std::size_t row) {
    return area.xlMax - ((static_cast<double>(row) + 0.5) / static_cast<double>(height)) *
                            (area.xlMax - area.xlMin);
}

void FieldRowScalar(const ResistanceTable& t, const kernel::ColumnPart<double>& x, std::size_t from,
                    std::size_t width, double* line) {
    for (std::size_t col = from; col < width; ++col)
        line[col] = PowerOf(t.At(col), x);
}

double MapPower(const MapCircuit& c, double RL, double XL) {
    return PowerOf(ResistancePart(RL, c), ReactancePart(XL, c));
}

void ComputePowerField(const MapCircuit& c, const MapArea& area, std::size_t width,
                       std::size_t height, std::vector<double>& out, unsigned threads,
                       FieldVariant variant) {
    out.resize(width * height);
    if (out.empty())
        return;
    ResistanceTable table(width);
    for (std::size_t col = 0; col < width; ++col) {
        const kernel::RowPart<double> r = ResistancePart(PixelCentreRL(area, width, col), c);
        table.rl[col] = r.rl;
        table.bR2[col] = r.bR2;
        table.EbR[col] = r.EbR;
        table.zbR[col] = r.zbR;
    }
    const FieldRowFn fill = RowFor(variant);
    auto rows = [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            const kernel::ColumnPart<double> x = ReactancePart(PixelCentreXL(area, height, row), c);
            fill(table, x, 0, width, out.data() + row * width);
        }
    };
    // Bands of rows of about 16 000 pixels: few enough to share cheaply.
    const std::size_t rowsPerBand = std::max<std::size_t>(1, 16384 / width);
    ParallelRows(height, rows, rowsPerBand, threads);
}

} // namespace potmax::map

namespace potmax::map {

double LargestPower(const std::vector<double>& field) {
    // Bands of about 64 000 powers, each with four running maxima side by
    // side, not one long chain; NaN fails the comparison and is passed over.
    constexpr std::size_t kBand = 1 << 16;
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

} // namespace potmax::map
