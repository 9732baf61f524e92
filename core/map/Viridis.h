#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace potmax::map {

// Colours of the map as 0xAARRGGBB.
using Argb = std::uint32_t;

// 256 steps of the viridis gradient, dark violet (low) to yellow (high):
// perceptually uniform and still ordered when printed in grey.
const std::array<Argb, 256>& ViridisTable();

// Loads without a power (undefined or negative) in every theme.
inline constexpr Argb kNoPowerColour = 0xff808080;

// Colours values[0, count) onto out: 0 .. top spread over the table, values
// above top as its last step, NaN as kNoPowerColour. top > 0.
void ColourField(const double* values, std::size_t count, double top, Argb* out);

// Colours a field of height rows of width values onto the rows of an image
// that start stride bytes apart at pixels, on the threads of the shared
// worker pool.
void ColourFieldRows(const double* values, std::size_t width, std::size_t height, double top,
                     unsigned char* pixels, std::size_t stride);

// The same spread over bottom .. top (bottom < top): values below bottom as
// the first step. For a view whose powers all lie close together.
void ColourField(const double* values, std::size_t count, double bottom, double top, Argb* out);
void ColourFieldRows(const double* values, std::size_t width, std::size_t height, double bottom,
                     double top, unsigned char* pixels, std::size_t stride);

// The table step of one value, as ColourField picks it; -1 for NaN.
int ColourStep(double value, double top);
int ColourStep(double value, double bottom, double top);

} // namespace potmax::map
