#include "core/map/PowerField.h"

#include <immintrin.h>

#include <cmath>
#include <limits>

#include "core/kernel/WorkerPool.h"

namespace potmax::map {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The terms of the load-power sequence that depend on one coordinate only:
// b = load + generator, its square, E b and 0 b, formed as the sequence forms
// them (E + j0 divided by bR + j bI, the load times the current, that times
// the conjugate current).
struct Terms {
    double load, b2, Eb, zb;
    Terms(double l, double b2_, double Eb_, double zb_) : load(l), b2(b2_), Eb(Eb_), zb(zb_) {}
    Terms(double loadPart, double generatorPart, double E) : load(loadPart) {
        const double b = loadPart + generatorPart;
        b2 = b * b;
        Eb = E * b;
        zb = 0.0 * b;
    }
};

// Same operations, in the same order and rounding, as RunLoadPowerSequence.
inline double Power(const Terms& r, const Terms& x) {
    const double d = r.b2 + x.b2;
    const double ilR = (r.Eb + x.zb) / d;
    const double ilI = (r.zb - x.Eb) / d;
    const double vlR = (r.load * ilR) - (x.load * ilI);
    const double vlI = (r.load * ilI) + (x.load * ilR);
    const double cjI = -ilI;
    const double sR = (vlR * ilR) - (vlI * cjI);
    const double sI = (vlR * cjI) + (vlI * ilR);
    // A zero divisor leaves the current infinite or NaN, and a step out of
    // range carries on to the end: each x - x is 0 only when x is finite.
    const double finite =
        (d - d) + (ilR - ilR) + (ilI - ilI) + (vlR - vlR) + (vlI - vlI) + (sR - sR) + (sI - sI);
    return finite == 0.0 && d != 0.0 && sR >= 0.0 ? sR : kNaN;
}

// The column terms side by side, for four columns at a time.
struct ColumnTerms {
    std::vector<double> load, b2, Eb, zb;
    explicit ColumnTerms(std::size_t n) : load(n), b2(n), Eb(n), zb(n) {}
    Terms At(std::size_t col) const { return {load[col], b2[col], Eb[col], zb[col]}; }
};

struct Job {
    const MapCircuit* c;
    const MapArea* area;
    std::size_t width, height, rowsPerTask;
    const ColumnTerms* columns;
    double* out;
    bool avx2;
};

void FillRowScalar(const ColumnTerms& t, const Terms& x, std::size_t from, std::size_t width,
                   double* line) {
    for (std::size_t col = from; col < width; ++col)
        line[col] = Power(t.At(col), x);
}

// Power() on four columns at once: the same operations on each, so the same bits.
__attribute__((target("avx2"))) void FillRowAvx2(const ColumnTerms& t, const Terms& x,
                                                 std::size_t width, double* line) {
    const __m256d xLoad = _mm256_set1_pd(x.load), xb2 = _mm256_set1_pd(x.b2);
    const __m256d xEb = _mm256_set1_pd(x.Eb), xzb = _mm256_set1_pd(x.zb);
    const __m256d sign = _mm256_set1_pd(-0.0), zero = _mm256_setzero_pd();
    const __m256d nan = _mm256_set1_pd(kNaN);
    std::size_t col = 0;
    for (; col + 4 <= width; col += 4) {
        const __m256d rLoad = _mm256_loadu_pd(&t.load[col]);
        const __m256d d = _mm256_add_pd(_mm256_loadu_pd(&t.b2[col]), xb2);
        const __m256d ilR = _mm256_div_pd(_mm256_add_pd(_mm256_loadu_pd(&t.Eb[col]), xzb), d);
        const __m256d ilI = _mm256_div_pd(_mm256_sub_pd(_mm256_loadu_pd(&t.zb[col]), xEb), d);
        const __m256d vlR = _mm256_sub_pd(_mm256_mul_pd(rLoad, ilR), _mm256_mul_pd(xLoad, ilI));
        const __m256d vlI = _mm256_add_pd(_mm256_mul_pd(rLoad, ilI), _mm256_mul_pd(xLoad, ilR));
        const __m256d cjI = _mm256_xor_pd(ilI, sign);
        const __m256d sR = _mm256_sub_pd(_mm256_mul_pd(vlR, ilR), _mm256_mul_pd(vlI, cjI));
        const __m256d sI = _mm256_add_pd(_mm256_mul_pd(vlR, cjI), _mm256_mul_pd(vlI, ilR));
        __m256d finite = _mm256_add_pd(_mm256_sub_pd(d, d), _mm256_sub_pd(ilR, ilR));
        finite = _mm256_add_pd(finite, _mm256_sub_pd(ilI, ilI));
        finite = _mm256_add_pd(finite, _mm256_sub_pd(vlR, vlR));
        finite = _mm256_add_pd(finite, _mm256_sub_pd(vlI, vlI));
        finite = _mm256_add_pd(finite, _mm256_sub_pd(sR, sR));
        finite = _mm256_add_pd(finite, _mm256_sub_pd(sI, sI));
        const __m256d ok = _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(finite, zero, _CMP_EQ_OQ),
                                                       _mm256_cmp_pd(d, zero, _CMP_NEQ_UQ)),
                                         _mm256_cmp_pd(sR, zero, _CMP_GE_OQ));
        _mm256_storeu_pd(line + col, _mm256_blendv_pd(nan, sR, ok));
    }
    FillRowScalar(t, x, col, width, line);
}

void FillRows(void* context, std::size_t task) {
    const Job& job = *static_cast<const Job*>(context);
    const std::size_t first = task * job.rowsPerTask;
    const std::size_t last = std::min(job.height, first + job.rowsPerTask);
    for (std::size_t row = first; row < last; ++row) {
        const Terms x(PixelCentreXL(*job.area, job.height, row), job.c->Xe, job.c->E);
        double* line = job.out + row * job.width;
        if (job.avx2)
            FillRowAvx2(*job.columns, x, job.width, line);
        else
            FillRowScalar(*job.columns, x, 0, job.width, line);
    }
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
    return Power(Terms(RL, c.Re, c.E), Terms(XL, c.Xe, c.E));
}

void ComputePowerField(const MapCircuit& c, const MapArea& area, std::size_t width,
                       std::size_t height, std::vector<double>& out, unsigned threads,
                       FieldVariant variant) {
    out.resize(width * height);
    if (out.empty())
        return;
    ColumnTerms columns(width);
    for (std::size_t col = 0; col < width; ++col) {
        const Terms t(PixelCentreRL(area, width, col), c.Re, c.E);
        columns.load[col] = t.load;
        columns.b2[col] = t.b2;
        columns.Eb[col] = t.Eb;
        columns.zb[col] = t.zb;
    }

    // Bands of rows of about 16 000 pixels: few enough tasks to share cheaply.
    const std::size_t rowsPerTask = std::max<std::size_t>(1, 16384 / width);
    const bool avx2 = variant == FieldVariant::Best && __builtin_cpu_supports("avx2");
    Job job{&c, &area, width, height, rowsPerTask, &columns, out.data(), avx2};
    const std::size_t tasks = (height + rowsPerTask - 1) / rowsPerTask;
    if (tasks == 1) {
        FillRows(&job, 0);
        return;
    }
    WorkerPool& pool = WorkerPool::Shared();
    pool.Run(tasks, threads == 0 ? pool.Threads() : threads, &FillRows, &job);
}

} // namespace potmax::map
