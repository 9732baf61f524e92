#include "core/map/PowerField.h"

#include <immintrin.h>

#include <cmath>
#include <limits>

#include "core/kernel/CellTerms.h"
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

// The resistance parts of a row of pixels side by side, for four at a time.
struct ResistanceTable {
    std::vector<double> rl, bR2, EbR, zbR;
    explicit ResistanceTable(std::size_t n) : rl(n), bR2(n), EbR(n), zbR(n) {}
    kernel::RowPart<double> At(std::size_t col) const {
        return {rl[col], bR2[col], EbR[col], zbR[col]};
    }
};

void FillRowScalar(const ResistanceTable& t, const kernel::ColumnPart<double>& x, std::size_t from,
                   std::size_t width, double* line) {
    for (std::size_t col = from; col < width; ++col)
        line[col] = PowerOf(t.At(col), x);
}

using Lanes = double __attribute__((vector_size(32)));

// Four pixels at once: the same cell arithmetic on each lane, so the same bits.
__attribute__((target("avx2"))) void FillRowAvx2(const ResistanceTable& t,
                                                 const kernel::ColumnPart<double>& x,
                                                 std::size_t width, double* line) {
    const kernel::ColumnPart<Lanes> xs{_mm256_set1_pd(x.xl), _mm256_set1_pd(x.bI2),
                                       _mm256_set1_pd(x.zbI), _mm256_set1_pd(x.EbI)};
    const __m256d zero = _mm256_setzero_pd(), nan = _mm256_set1_pd(kNaN);
    std::size_t col = 0;
    for (; col + 4 <= width; col += 4) {
        const kernel::RowPart<Lanes> rs{_mm256_loadu_pd(&t.rl[col]), _mm256_loadu_pd(&t.bR2[col]),
                                        _mm256_loadu_pd(&t.EbR[col]), _mm256_loadu_pd(&t.zbR[col])};
        const kernel::Cell<Lanes> k(rs, xs);
        // As in PowerOf, lane by lane.
        const Lanes sI = (k.vlR * k.cjI) + (k.vlI * k.ilR);
        const Lanes finite = (k.den - k.den) + (k.ilR - k.ilR) + (k.ilI - k.ilI) + (k.vlR - k.vlR) +
                             (k.vlI - k.vlI) + (k.sR - k.sR) + (sI - sI);
        const __m256d ok = _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(finite, zero, _CMP_EQ_OQ),
                                                       _mm256_cmp_pd(k.den, zero, _CMP_NEQ_UQ)),
                                         _mm256_cmp_pd(k.sR, zero, _CMP_GE_OQ));
        _mm256_storeu_pd(line + col, _mm256_blendv_pd(nan, k.sR, ok));
    }
    FillRowScalar(t, x, col, width, line);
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
    const bool avx2 = variant == FieldVariant::Best && kernel::Avx2Supported();
    auto rows = [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            const kernel::ColumnPart<double> x = ReactancePart(PixelCentreXL(area, height, row), c);
            double* line = out.data() + row * width;
            if (avx2)
                FillRowAvx2(table, x, width, line);
            else
                FillRowScalar(table, x, 0, width, line);
        }
    };
    // Bands of rows of about 16 000 pixels: few enough to share cheaply.
    const std::size_t rowsPerBand = std::max<std::size_t>(1, 16384 / width);
    ParallelRows(height, rows, rowsPerBand, threads);
}

} // namespace potmax::map
