#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace potmax {

namespace kernel {
struct GridMaximumRecorder;
}

// Square array of powers, indices 0..last by 0..last, RL index first.
// Rows are contiguous and the storage is 64-byte aligned for the fill kernel.
class GridArray {
public:
    GridArray() = default;
    // A grid moved from is empty: no cells, no size, no maximum.
    GridArray(GridArray&& other) noexcept { *this = std::move(other); }
    GridArray& operator=(GridArray&& other) noexcept {
        if (this != &other) {
            cells_ = std::move(other.cells_);
            side_ = other.side_;
            maximum_ = other.maximum_;
            maximumKnown_ = other.maximumKnown_;
            other.Release();
        }
        return *this;
    }

    // Releases the current cells first, then allocates side x side cells
    // (uninitialised: every cell is written by the fill). Throws
    // std::bad_alloc when the memory is not there.
    void Recreate(std::size_t side);
    void Release() noexcept;

    bool Exists() const noexcept { return cells_ != nullptr; }
    std::size_t Side() const noexcept { return side_; }

    double At(std::size_t i, std::size_t j) const noexcept { return cells_[i * side_ + j]; }
    const double* Row(std::size_t i) const noexcept { return cells_.get() + i * side_; }

    // The recorded maximum: the cell on which a row-major scan from cell
    // (0, 0), keeping the last cell >= its running maximum, ends. Only the
    // fill records it, as it writes the cells (kernel::GridMaximumRecorder);
    // Recreate, Release and every writable accessor below drop it, since the
    // cells may change through them. FindMaximumPower uses it when present and
    // scans the cells otherwise.
    struct Maximum {
        double value = 0.0;
        std::size_t i = 0, j = 0;
    };
    std::optional<Maximum> RecordedMaximum() const noexcept {
        if (!maximumKnown_)
            return std::nullopt;
        return maximum_;
    }

    // Writable cells. A reference or pointer they give must not be kept
    // across a fill.
    double& AtDroppingMaximum(std::size_t i, std::size_t j) noexcept {
        maximumKnown_ = false;
        return cells_[i * side_ + j];
    }
    double* RowDroppingMaximum(std::size_t i) noexcept {
        maximumKnown_ = false;
        return cells_.get() + i * side_;
    }

private:
    friend struct kernel::GridMaximumRecorder;

    struct Free {
        void operator()(double* p) const noexcept;
    };
    std::unique_ptr<double[], Free> cells_;
    std::size_t side_ = 0;
    Maximum maximum_;
    bool maximumKnown_ = false;
};

} // namespace potmax
