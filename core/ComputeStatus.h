#pragma once

namespace potmax {

// How a computation ended. Anything but Ok means no result was produced and
// the caller must refuse it: the target field is left as it was.
enum class ComputeStatus {
    Ok,
    ZeroImpedance,      // generator and load impedance add up to zero
    TooSmall,           // they do not, but the squares of their parts fall below a double
    NotFinite,          // a step overflowed or an input was infinite
    InvalidSampleCount, // N outside 1..32766
    Cancelled,          // stopped through FillControl before the end
};

} // namespace potmax
