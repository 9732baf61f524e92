#pragma once

#include <cstddef>
#include <memory>

namespace potmax::kernel {

// The terms of a cell's load-power sequence that depend on its row only, for
// the load resistance RL: bR = RL + Re.
template <class V>
struct RowPart {
    V rl;  // RL
    V bR2; // bR * bR
    V EbR; // E * bR
    V zbR; // 0 * bR: keeps the sign and the NaN of the literal sum
};

// Those that depend on its column only, for the load reactance XL: bI = XL + Xe.
template <class V>
struct ColumnPart {
    V xl;  // XL
    V bI2; // bI * bI
    V zbI; // 0 * bI
    V EbI; // E * bI
};

// The parts of the load RL + jXL of a generator of E volts behind Re + jXe.
inline RowPart<double> RowPartOf(double RL, double E, double Re) {
    const double bR = RL + Re;
    return {RL, bR * bR, E * bR, 0.0 * bR};
}
inline ColumnPart<double> ColumnPartOf(double XL, double E, double Xe) {
    const double bI = XL + Xe;
    return {XL, bI * bI, 0.0 * bI, E * bI};
}

// Every step of the sequence for one cell, or for the lanes of a vector of
// cells side by side (V = double or a GCC vector of doubles). The steps are
// those of LoadPowerOf in its written order, with the products above
// taken out of the loops:
//   IL = E / (bR + j bI),  VL = (RL + j XL) IL,  S = VL conj(IL),  P = Re S.
template <class V>
struct Cell {
    V den, ilR, ilI, vlR, vlI, cjI, sR;

    [[gnu::always_inline]] inline Cell(const RowPart<V>& r, const ColumnPart<V>& c) :
        den(r.bR2 + c.bI2), ilR((r.EbR + c.zbI) / den), ilI((r.zbR - c.EbI) / den),
        vlR((r.rl * ilR) - (c.xl * ilI)), vlI((r.rl * ilI) + (c.xl * ilR)), cjI(-ilI),
        sR((vlR * ilR) - (vlI * cjI)) {}
};

// With the imaginary part of S, and the doubt: 0 where every step is surely
// finite, NaN where some step may be undefined. den * sR * sI is not finite
// whenever the sequence meets a zero divisor or a non-finite step, since a
// zero divisor makes the current infinite or NaN and a non-finite current or
// voltage carries on into the power. (The product alone may also overflow;
// the exact pass then decides.)
template <class V>
struct CheckedCell : Cell<V> {
    V sI, q, doubt;

    [[gnu::always_inline]] inline CheckedCell(const RowPart<V>& r, const ColumnPart<V>& c) :
        Cell<V>(r, c), sI((this->vlR * this->cjI) + (this->vlI * this->ilR)),
        q((this->den * this->sR) * sI), doubt(q - q) {}
};

// The column parts of a whole row, padded by kPad copies of the first column
// in front and of the last column behind, so that a vector reaching past
// either end of a row still works on loads of that row.
struct ColumnTables {
    static constexpr std::size_t kPad = 8; // the widest vector
    std::unique_ptr<double[]> storage;
    const double* xl = nullptr;
    const double* bI2 = nullptr;
    const double* zbI = nullptr;
    const double* EbI = nullptr;
    double xe = 0.0;       // the generator's Xe: XL + Xe is a cell's reactance
    double maxAbsXl = 0.0; // largest |XL|, NaN when some XL is NaN
    double maxBI2 = 0.0;   // largest bI^2, likewise

    // XL(j) = xStep * (j - half) for j in [0, side).
    void Build(std::size_t side, double E, double Xe, double xStep, double half);

    // Build in parts that threads share: Allocate, then BuildRange for
    // ranges that cover [0, Length(side)) of the padded positions, each
    // giving its largest values, then Finish with all of them. The same
    // tables, to the bit, as Build.
    struct Largest {
        double absXl = 0.0;
        double bI2 = 0.0;
    };
    static std::size_t Length(std::size_t side) { return side + 2 * kPad; }
    void Allocate(std::size_t side, double Xe);
    Largest BuildRange(std::size_t side, double E, double Xe, double xStep, double half,
                       std::size_t first, std::size_t last);
    void Finish(std::size_t side, const Largest* parts, std::size_t count);

    ColumnPart<double> At(std::size_t j) const { return {xl[j], bI2[j], zbI[j], EbI[j]}; }
};

// The row part of row i, with RL(i) = rStep * i.
struct RowTerms : RowPart<double> {
    double bR;

    RowTerms(double rStep, std::size_t i, double E, double Re);

    // True when no cell of the row can meet a zero divisor or leave the
    // double range, so that its cells need no check.
    bool Defined(double E, const ColumnTables& t) const;
};

} // namespace potmax::kernel
