#pragma once

#include <cstddef>
#include <memory>

namespace potmax {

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

    double& At(std::size_t i, std::size_t j) noexcept { return cells_[i * side_ + j]; }
    double At(std::size_t i, std::size_t j) const noexcept { return cells_[i * side_ + j]; }
    double* Row(std::size_t i) noexcept { return cells_.get() + i * side_; }
    const double* Row(std::size_t i) const noexcept { return cells_.get() + i * side_; }

private:
    struct Free {
        void operator()(double* p) const noexcept;
    };
    std::unique_ptr<double[], Free> cells_;
    std::size_t side_ = 0;
};

} // namespace potmax
