/*
 * Allocates and frees the grid's cells; the old block goes first, so a failed allocation leaves
 * the array empty.
 */
#include "core/GridArray.h"

#include <cstdlib>
#include <new>

namespace potmax {

void GridArray::Free::operator()(double* p) const noexcept { std::free(p); }

void GridArray::Release() noexcept {
    cells_.reset();
    side_ = 0;
    maximumKnown_ = false;
}

void GridArray::Recreate(std::size_t side) {
    Release();
    if (side == 0)
        return;
    // Tested by division because the product itself could wrap round to a small size.
    if (side > (SIZE_MAX / sizeof(double)) / side)
        throw std::bad_alloc();
    std::size_t bytes = side * side * sizeof(double);
    // Side 3 needs 72 bytes and gets 128.
    bytes = (bytes + 63) / 64 * 64; // aligned_alloc wants a multiple of the alignment
    void* p = std::aligned_alloc(64, bytes);
    if (p == nullptr)
        throw std::bad_alloc();
    cells_.reset(static_cast<double*>(p));
    side_ = side;
}

} // namespace potmax
