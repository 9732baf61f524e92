#include "core/kernel/CellTerms.h"

#include <cmath>

namespace potmax::kernel {

void ColumnTables::Build(std::size_t side, double E, double Xe, double xStep, double half) {
    xe = Xe;
    const std::size_t len = side + 2 * kPad;
    storage.reset(new double[4 * len]);
    double* x = storage.get();
    double* b2 = x + len;
    double* zb = b2 + len;
    double* eb = zb + len;
    for (std::size_t p = 0; p < len; ++p) {
        std::size_t j = p < kPad ? 0 : p - kPad;
        if (j >= side)
            j = side - 1;
        const ColumnPart<double> c = ColumnPartOf(xStep * (static_cast<double>(j) - half), E, Xe);
        x[p] = c.xl;
        b2[p] = c.bI2;
        maxAbsXl = std::fabs(c.xl) > maxAbsXl || std::isnan(c.xl) ? std::fabs(c.xl) : maxAbsXl;
        maxBI2 = b2[p] > maxBI2 || std::isnan(b2[p]) ? b2[p] : maxBI2;
        zb[p] = c.zbI;
        eb[p] = c.EbI;
    }
    xl = x + kPad;
    bI2 = b2 + kPad;
    zbI = zb + kPad;
    EbI = eb + kPad;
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
