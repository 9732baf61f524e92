#include "core/map/Contours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace potmax::map {

namespace {

// An edge of the sample lattice: horizontal from (row, col) to (row, col + 1)
// or vertical from (row, col) to (row + 1, col).
using EdgeId = std::uint64_t;

EdgeId Horizontal(std::size_t width, std::size_t row, std::size_t col) {
    return 2 * (row * width + col);
}
EdgeId Vertical(std::size_t width, std::size_t row, std::size_t col) {
    return 2 * (row * width + col) + 1;
}

struct Segment {
    EdgeId a, b;
    ContourPoint pa, pb;
};

// Where the level crosses between two samples a step apart.
double Cross(double from, double to, double level) {
    const double t = (level - from) / (to - from);
    return std::clamp(t, 0.0, 1.0);
}

// Joins segments that share an edge crossing into lines.
std::vector<ContourLine> Join(const std::vector<Segment>& segments) {
    std::unordered_multimap<EdgeId, std::size_t> at;
    at.reserve(segments.size() * 2);
    for (std::size_t s = 0; s < segments.size(); ++s) {
        at.emplace(segments[s].a, s);
        at.emplace(segments[s].b, s);
    }
    std::vector<bool> used(segments.size(), false);
    // The other segment at edge e, not yet used.
    auto next = [&](EdgeId e) -> std::ptrdiff_t {
        auto [lo, hi] = at.equal_range(e);
        for (auto it = lo; it != hi; ++it)
            if (!used[it->second])
                return static_cast<std::ptrdiff_t>(it->second);
        return -1;
    };
    std::vector<ContourLine> lines;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        // Walk forward from b, then backward from a.
        std::vector<ContourPoint> forward{segments[s].pa, segments[s].pb};
        EdgeId end = segments[s].b;
        for (std::ptrdiff_t n; (n = next(end)) >= 0;) {
            const Segment& g = segments[static_cast<std::size_t>(n)];
            used[static_cast<std::size_t>(n)] = true;
            const bool fromA = g.a == end;
            forward.push_back(fromA ? g.pb : g.pa);
            end = fromA ? g.b : g.a;
        }
        ContourLine line;
        if (end == segments[s].a && forward.size() > 2) {
            forward.pop_back(); // the start again
            line.closed = true;
        } else {
            std::vector<ContourPoint> backward;
            EdgeId start = segments[s].a;
            for (std::ptrdiff_t n; (n = next(start)) >= 0;) {
                const Segment& g = segments[static_cast<std::size_t>(n)];
                used[static_cast<std::size_t>(n)] = true;
                const bool fromA = g.a == start;
                backward.push_back(fromA ? g.pb : g.pa);
                start = fromA ? g.b : g.a;
            }
            forward.insert(forward.begin(), backward.rbegin(), backward.rend());
        }
        line.points = std::move(forward);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

std::vector<ContourLevel> TraceContours(const double* values, std::size_t width, std::size_t height,
                                        const std::vector<double>& levels) {
    std::vector<ContourLevel> result(levels.size());
    std::vector<std::vector<Segment>> segments(levels.size());
    for (std::size_t l = 0; l < levels.size(); ++l)
        result[l].level = levels[l];
    if (width < 2 || height < 2 || levels.empty())
        return result;

    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    for (std::size_t row = 0; row + 1 < height; ++row) {
        const double* top = values + row * width;
        const double* bottom = top + width;
        for (std::size_t col = 0; col + 1 < width; ++col) {
            // Corners clockwise from the top left.
            const double v0 = top[col], v1 = top[col + 1], v2 = bottom[col + 1], v3 = bottom[col];
            const double lo = std::min(std::min(v0, v1), std::min(v2, v3));
            const double hi = std::max(std::max(v0, v1), std::max(v2, v3));
            // Most squares lie between two levels; a NaN corner fails both tests.
            if (!(hi >= *lowest && lo <= *highest) || std::isnan(v0) || std::isnan(v1) ||
                std::isnan(v2) || std::isnan(v3))
                continue;
            const double c = static_cast<double>(col), r = static_cast<double>(row);
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const double level = levels[l];
                if (!(lo < level && hi >= level) && !(lo <= level && hi > level))
                    continue;
                const int index = (v0 >= level ? 1 : 0) | (v1 >= level ? 2 : 0) |
                                  (v2 >= level ? 4 : 0) | (v3 >= level ? 8 : 0);
                if (index == 0 || index == 15)
                    continue;
                // The crossings of the four edges: top, right, bottom, left.
                const EdgeId id[4] = {Horizontal(width, row, col), Vertical(width, row, col + 1),
                                      Horizontal(width, row + 1, col), Vertical(width, row, col)};
                const ContourPoint p[4] = {{c + Cross(v0, v1, level), r},
                                           {c + 1.0, r + Cross(v1, v2, level)},
                                           {c + Cross(v3, v2, level), r + 1.0},
                                           {c, r + Cross(v0, v3, level)}};
                auto add = [&](int e, int f) { segments[l].push_back({id[e], id[f], p[e], p[f]}); };
                switch (index) {
                    case 1:
                    case 14:
                        add(3, 0);
                        break;
                    case 2:
                    case 13:
                        add(0, 1);
                        break;
                    case 3:
                    case 12:
                        add(3, 1);
                        break;
                    case 4:
                    case 11:
                        add(1, 2);
                        break;
                    case 6:
                    case 9:
                        add(0, 2);
                        break;
                    case 7:
                    case 8:
                        add(3, 2);
                        break;
                    case 5:
                    case 10: {
                        // Opposite corners above: the centre decides whether the
                        // high corners are joined through the middle.
                        const bool centreAbove = (v0 + v1 + v2 + v3) / 4.0 >= level;
                        if ((index == 5) == centreAbove) {
                            add(3, 2);
                            add(0, 1);
                        } else {
                            add(3, 0);
                            add(1, 2);
                        }
                        break;
                    }
                    default:
                        break;
                }
            }
        }
    }
    for (std::size_t l = 0; l < levels.size(); ++l)
        result[l].lines = Join(segments[l]);
    return result;
}

} // namespace potmax::map
