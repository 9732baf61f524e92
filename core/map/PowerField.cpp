#include "core/map/PowerField.h"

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
    double load, b, b2, Eb, zb;
    Terms(double loadPart, double generatorPart, double E) :
        load(loadPart), b(loadPart + generatorPart), b2(b * b), Eb(E * b), zb(0.0 * b) {}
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

struct Job {
    const MapCircuit* c;
    const MapArea* area;
    std::size_t width, height, rowsPerTask;
    const Terms* columns;
    double* out;
};

void FillRows(void* context, std::size_t task) {
    const Job& job = *static_cast<const Job*>(context);
    const std::size_t first = task * job.rowsPerTask;
    const std::size_t last = std::min(job.height, first + job.rowsPerTask);
    for (std::size_t row = first; row < last; ++row) {
        const Terms x(PixelCentreXL(*job.area, job.height, row), job.c->Xe, job.c->E);
        double* line = job.out + row * job.width;
        for (std::size_t col = 0; col < job.width; ++col)
            line[col] = Power(job.columns[col], x);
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
                       std::size_t height, std::vector<double>& out, unsigned threads) {
    out.resize(width * height);
    if (out.empty())
        return;
    std::vector<Terms> columns;
    columns.reserve(width);
    for (std::size_t col = 0; col < width; ++col)
        columns.emplace_back(PixelCentreRL(area, width, col), c.Re, c.E);

    // Bands of rows of about 16 000 pixels: few enough tasks to share cheaply.
    const std::size_t rowsPerTask = std::max<std::size_t>(1, 16384 / width);
    Job job{&c, &area, width, height, rowsPerTask, columns.data(), out.data()};
    const std::size_t tasks = (height + rowsPerTask - 1) / rowsPerTask;
    if (tasks == 1) {
        FillRows(&job, 0);
        return;
    }
    WorkerPool& pool = WorkerPool::Shared();
    pool.Run(tasks, threads == 0 ? pool.Threads() : threads, &FillRows, &job);
}

} // namespace potmax::map
