#include "core/map/Viridis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/kernel/WorkerPool.h"

namespace potmax::map {

namespace {

// Viridis at eleven equally spaced points (public colour data), red, green, blue.
constexpr double kStops[11][3] = {
    {0.267004, 0.004874, 0.329415}, {0.282623, 0.140926, 0.457517}, {0.253935, 0.265254, 0.529983},
    {0.206756, 0.371758, 0.553117}, {0.163625, 0.471133, 0.558148}, {0.127568, 0.566949, 0.550556},
    {0.134692, 0.658636, 0.517649}, {0.266941, 0.748751, 0.440573}, {0.477504, 0.821444, 0.318195},
    {0.741388, 0.873449, 0.149561}, {0.993248, 0.906157, 0.143936}};

std::array<Argb, 256> BuildTable() {
    std::array<Argb, 256> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        const double t = static_cast<double>(n) / 255.0 * 10.0;
        const std::size_t lo = std::min<std::size_t>(9, static_cast<std::size_t>(t));
        const double f = t - static_cast<double>(lo);
        Argb c = 0xff000000u;
        for (int k = 0; k < 3; ++k) {
            const double v = kStops[lo][k] + (kStops[lo + 1][k] - kStops[lo][k]) * f;
            c |= static_cast<Argb>(std::lround(v * 255.0)) << (16 - 8 * k);
        }
        table[n] = c;
    }
    return table;
}

} // namespace

const std::array<Argb, 256>& ViridisTable() {
    static const std::array<Argb, 256> table = BuildTable();
    return table;
}

namespace {

// 256 / top, with a factor that the values take first when top is so small
// (a subnormal power) that 256 / top would overflow and colour 0 as the top.
struct Scale {
    double pre = 1.0;
    double factor = 0.0;
};

Scale ScaleFor(double top) {
    const double factor = 256.0 / top;
    if (std::isfinite(factor))
        return Scale{1.0, factor};
    constexpr double kLift = 0x1p600;
    return Scale{kLift, 256.0 / (top * kLift)};
}

// 256 steps over 0 .. top.
inline int Step(double value, Scale scale) {
    if (std::isnan(value))
        return -1;
    const double step = (value * scale.pre) * scale.factor;
    if (!(step < 255.0))
        return 255;
    return step > 0.0 ? static_cast<int>(step) : 0;
}

} // namespace

int ColourStep(double value, double top) { return Step(value, ScaleFor(top)); }

int ColourStep(double value, double bottom, double top) {
    return Step(value - bottom, ScaleFor(top - bottom));
}

void ColourField(const double* values, std::size_t count, double top, Argb* out) {
    // The table with the colour of no power after it, so that each pixel is
    // one lookup without a branch: the steps as Step takes them, NaN to 256.
    static const std::array<Argb, 257> colours = [] {
        std::array<Argb, 257> c{};
        const auto& table = ViridisTable();
        for (std::size_t n = 0; n < table.size(); ++n)
            c[n] = table[n];
        c[256] = kNoPowerColour;
        return c;
    }();
    const Scale scale = ScaleFor(top);
    for (std::size_t n = 0; n < count; ++n) {
        const double v = values[n];
        double step = (v * scale.pre) * scale.factor;
        step = step < 255.0 ? step : 255.0;
        step = step > 0.0 ? step : 0.0;
        const int k = v != v ? 256 : static_cast<int>(step);
        out[n] = colours[static_cast<std::size_t>(k)];
    }
}

void ColourFieldRows(const double* values, std::size_t width, std::size_t height, double top,
                     unsigned char* pixels, std::size_t stride) {
    ColourFieldRows(values, width, height, 0.0, top, pixels, stride);
}

void ColourFieldRows(const double* values, std::size_t width, std::size_t height, double bottom,
                     double top, unsigned char* pixels, std::size_t stride) {
    if (width == 0)
        return;
    // The pixels are reached once here: the threads only write them.
    ParallelRows(
        height,
        [&](std::size_t first, std::size_t last) {
            for (std::size_t row = first; row < last; ++row) {
                auto* out = reinterpret_cast<Argb*>(pixels + row * stride);
                if (bottom == 0.0)
                    ColourField(values + row * width, width, top, out);
                else
                    ColourField(values + row * width, width, bottom, top, out);
            }
        },
        std::max<std::size_t>(1, 16384 / width));
}

void ColourField(const double* values, std::size_t count, double bottom, double top, Argb* out) {
    // Above bottom, as from 0: the difference of two powers this close is exact.
    const Scale scale = ScaleFor(top - bottom);
    const auto& table = ViridisTable();
    for (std::size_t n = 0; n < count; ++n) {
        const int step = Step(values[n] - bottom, scale);
        out[n] = step < 0 ? kNoPowerColour : table[static_cast<std::size_t>(step)];
    }
}

} // namespace potmax::map
