#pragma once

#include <cstddef>
#include <limits>

namespace potmax::kernel {

inline constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

// Running maximum of the cells a search task has seen so far, with the
// row-major index of the last cell equal to it, in slots: the lanes of two
// vectors (up to eight lanes each) and one for the cells seen one at a time.
// Each slot sees its cells in scan order and keeps the last one >= its value,
// as the scan over the whole grid does; NaNs fail the comparison and are
// passed over, as they are by a scan whose first cell is not NaN. Index -1:
// the slot saw no cell. Indices are doubles so that vector lanes can carry
// them; every cell index of a grid is exact as a double.
struct Tracker {
    static constexpr std::size_t kLanes = 8;        // lanes of one vector at most
    static constexpr std::size_t kOne = 2 * kLanes; // the slot of single cells
    static constexpr std::size_t kSlots = kOne + 1;
    alignas(64) double value[kSlots];
    alignas(64) double index[kSlots];

    Tracker() {
        for (std::size_t k = 0; k < kSlots; ++k) {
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
    for (std::size_t k = 0; k < Tracker::kSlots; ++k)
        f.Merge(t.value[k], t.index[k]);
    return f;
}

} // namespace potmax::kernel
