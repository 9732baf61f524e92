#include "core/kernel/CellTerms.h"

#include <cmath>

namespace potmax::kernel {

namespace {

// The running largest value, which a NaN takes over for good.
double Larger(double value, double largest) {
    return value > largest || std::isnan(value) ? value : largest;
}

} // namespace

void ColumnTables::Build(std::size_t side, double E, double Xe, double xStep, double half) {
    Allocate(side, Xe);
    const Largest all = BuildRange(side, E, Xe, xStep, half, 0, Length(side));
    Finish(side, &all, 1);
}

void ColumnTables::Allocate(std::size_t side, double Xe) {
    xe = Xe;
    storage.reset(new double[4 * Length(side)]);
}

ColumnTables::Largest ColumnTables::BuildRange(std::size_t side, double E, double Xe, double xStep,
                                               double half, std::size_t first, std::size_t last) {
    const std::size_t len = Length(side);
    double* x = storage.get();
    double* b2 = x + len;
    double* zb = b2 + len;
    double* eb = zb + len;
    Largest largest;
    for (std::size_t p = first; p < last; ++p) {
        std::size_t j = p < kPad ? 0 : p - kPad;
        if (j >= side)
            j = side - 1;
        const ColumnPart<double> c = ColumnPartOf(xStep * (static_cast<double>(j) - half), E, Xe);
        x[p] = c.xl;
        b2[p] = c.bI2;
        largest.absXl = Larger(std::fabs(c.xl), largest.absXl);
        largest.bI2 = Larger(b2[p], largest.bI2);
        zb[p] = c.zbI;
        eb[p] = c.EbI;
    }
    return largest;
}

void ColumnTables::Finish(std::size_t side, const Largest* parts, std::size_t count) {
    const std::size_t len = Length(side);
    maxAbsXl = 0.0;
    maxBI2 = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        maxAbsXl = Larger(parts[n].absXl, maxAbsXl);
        maxBI2 = Larger(parts[n].bI2, maxBI2);
    }
    double* x = storage.get();
    xl = x + kPad;
    bI2 = x + len + kPad;
    zbI = x + 2 * len + kPad;
    EbI = x + 3 * len + kPad;
}

RowTerms::RowTerms(double rStep, std::size_t i, double E, double Re) :
    RowPart<double>(RowPartOf(rStep * static_cast<double>(i), E, Re)), bR(rl + Re) {}

// With g = |E| / |bR| and a = |RL| + max |XL|: the divisor d lies in
// [bR^2, bR^2 + max bI^2], |E bR| and |E bI| are below g d, the parts of IL
// below g, those of VL below 2 a g and those of the complex power below
// 4 a g^2 (each up to a few roundings). Bounds of 1e300 leave room for all of
// them, and any NaN fails the comparisons.
bool RowTerms::Defined(double E, const ColumnTables& t) const {
    constexpr double kLimit = 1e300;
    const double g = std::fabs(E) / std::fabs(bR);
    const double a = std::fabs(rl) + t.maxAbsXl;
    const double dMax = bR2 + t.maxBI2;
    return bR2 > 0.0 && dMax <= kLimit && g <= kLimit && g * dMax <= kLimit && a <= kLimit &&
           a * g <= kLimit && (a * g) * g <= kLimit;
}

} // namespace potmax::kernel
