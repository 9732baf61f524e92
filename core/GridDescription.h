#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Circuit.h"
#include "core/GridMapping.h"
#include "core/Integer.h"

namespace potmax {

namespace kernel {
struct ColumnTables;
struct GridDescriber;
} // namespace kernel

// The grid of a run as its inputs and the cell arithmetic: cell (i, j), RL
// index first, is the power on RL(i) + jXL(j), computed when it is read, with
// the bits the cell-by-cell fill stores (0 where the power is undefined).
// Only the fill makes one (kernel::FillPowerGrid), together with the maximum
// it found on the way; a grid moved from is empty.
class GridDescription {
public:
    GridDescription() = default;
    GridDescription(GridDescription&& other) noexcept { *this = std::move(other); }
    GridDescription& operator=(GridDescription&& other) noexcept;
    ~GridDescription();

    void Release() noexcept;

    bool Exists() const noexcept { return side_ != 0; }
    std::size_t Side() const noexcept { return side_; }

    // One cell, on its own: slow beside Read.
    double At(std::size_t i, std::size_t j) const;
    // Cells [first, first + count) in row-major order (i * Side() + j) into
    // out, with the widest row the processor runs. Safe from any thread.
    void Read(std::uint64_t first, std::size_t count, double* out) const;

    // The cell on which a row-major scan from cell (0, 0), keeping the last
    // cell >= its running maximum, ends.
    struct Maximum {
        double value = 0.0;
        std::size_t i = 0, j = 0;
    };
    std::optional<Maximum> RecordedMaximum() const noexcept {
        if (side_ == 0)
            return std::nullopt;
        return maximum_;
    }

private:
    friend struct kernel::GridDescriber;

    Generator generator_;
    GridSteps steps_;
    std::size_t side_ = 0;
    std::shared_ptr<const kernel::ColumnTables> columns_;
    Maximum maximum_;
};

} // namespace potmax
