#pragma once

#include <cstddef>
#include <limits>

namespace potmax::kernel {

inline constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

// Running maximum of the cells a fill task has stored so far, with the
// row-major index of the last cell equal to it, in nine slots: the lanes of
// the even and of the odd vectors of a streamed row, and one for the cells
// tracked one at a time and the maxima of whole rows. Each slot sees its cells
// in scan order and keeps the last one >= its value, as the scan over the
// whole grid does; NaNs fail the comparison and are passed over, as they are
// by a scan whose first cell is not NaN. Index -1: the slot saw no cell.
// Indices are doubles so that vector lanes can carry them; every cell index
// of a grid is exact as a double.
struct Tracker {
    static constexpr std::size_t kOne = 8; // the slot of single cells
    alignas(32) double value[9];
    alignas(32) double index[9];

    Tracker() {
        for (std::size_t k = 0; k < 9; ++k) {
            value[k] = kMinusInf;
            index[k] = -1.0;
        }
    }

    // The single-cell slot sees cell `at` holding v.
    void See(double v, double at) {
        if (v >= value[kOne]) {
            value[kOne] = v;
            index[kOne] = at;
        }
    }

    // The single-cell slot on its own, for a row to track in registers and
    // hand back only when it is settled.
    struct Slot {
        double value, index;
        void See(double v, double at) {
            if (v >= value) {
                value = v;
                index = at;
            }
        }
    };
    Slot Single() const { return {value[kOne], index[kOne]}; }
    void SetSingle(const Slot& s) {
        value[kOne] = s.value;
        index[kOne] = s.index;
    }
};

struct Found {
    double value = kMinusInf;
    double index = -1.0; // -1: no cell

    // The larger value wins, and of equal ones (+0 and -0 included) the
    // later cell: slots and tasks may be merged in any order.
    void Merge(double v, double at) {
        if (at >= 0.0 && (index < 0.0 || v > value || (v == value && at > index))) {
            value = v;
            index = at;
        }
    }
};

inline Found Reduce(const Tracker& t) {
    Found f;
    for (std::size_t k = 0; k < 9; ++k)
        f.Merge(t.value[k], t.index[k]);
    return f;
}

} // namespace potmax::kernel
