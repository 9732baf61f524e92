#pragma once

#include <cstddef>
#include <memory>
#include <optional>

namespace potmax {

namespace kernel {
struct GridMaximumRecorder;
}

// Square array of powers, indices 0..last by 0..last, RL index first.
// Rows are contiguous and the storage is 64-byte aligned for the fill kernel.
class GridArray {
public:
    GridArray() = default;

    // Releases the current cells first, then allocates side x side cells
    // (uninitialised: every cell is written by the fill). Throws
    // std::bad_alloc when the memory is not there.
    void Recreate(std::size_t side);
    void Release() noexcept;

    bool Exists() const noexcept { return cells_ != nullptr; }
    std::size_t Side() const noexcept { return side_; }

    // The writable accessors forget the recorded maximum, as the cells may
    // change through them; a reference or pointer they give must not be kept
    // across a fill.
    double& At(std::size_t i, std::size_t j) noexcept {
        maximumKnown_ = false;
        return cells_[i * side_ + j];
    }
    double At(std::size_t i, std::size_t j) const noexcept { return cells_[i * side_ + j]; }
    double* Row(std::size_t i) noexcept {
        maximumKnown_ = false;
        return cells_.get() + i * side_;
    }
    const double* Row(std::size_t i) const noexcept { return cells_.get() + i * side_; }

    struct Maximum {
        double value = 0.0;
        std::size_t i = 0, j = 0;
    };
    // The cell on which a row-major scan from cell (0, 0), keeping the last
    // cell >= its running maximum, ends: found by the fill while it wrote the
    // cells, and forgotten by any writable access since.
    std::optional<Maximum> RecordedMaximum() const noexcept {
        if (!maximumKnown_)
            return std::nullopt;
        return maximum_;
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
