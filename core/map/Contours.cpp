#include "core/map/Contours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/kernel/LevelCountRow.h"
#include "core/kernel/WorkerPool.h"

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

constexpr std::uint8_t kNoValue = kernel::kNoLevelCount;

// Joins segments that share an edge crossing into lines. An edge belongs to
// the two squares beside it, and to at most one segment of each for one
// level, so each crossing joins at most two segments: sorting the segments'
// ends by edge pairs them up.
std::vector<ContourLine> Join(const std::vector<Segment>& segments) {
    struct End {
        EdgeId edge;
        std::size_t end; // 2 * segment + (0: at a, 1: at b)
    };
    std::vector<End> ends(2 * segments.size());
    for (std::size_t s = 0; s < segments.size(); ++s) {
        ends[2 * s] = {segments[s].a, 2 * s};
        ends[2 * s + 1] = {segments[s].b, 2 * s + 1};
    }
    std::sort(ends.begin(), ends.end(), [](const End& x, const End& y) {
        return x.edge < y.edge || (x.edge == y.edge && x.end < y.end);
    });
    // The segment that shares each end, -1 where none does.
    std::vector<std::ptrdiff_t> partner(ends.size(), -1);
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
        if (ends[k].edge == ends[k + 1].edge) {
            partner[ends[k].end] = static_cast<std::ptrdiff_t>(ends[k + 1].end / 2);
            partner[ends[k + 1].end] = static_cast<std::ptrdiff_t>(ends[k].end / 2);
        }
    }
    std::vector<bool> used(segments.size(), false);
    // The other segment at the end `end` of segment s, not yet used.
    auto next = [&](std::size_t s, EdgeId e) -> std::ptrdiff_t {
        const std::ptrdiff_t n = partner[2 * s + (segments[s].a == e ? 0 : 1)];
        return n >= 0 && !used[static_cast<std::size_t>(n)] ? n : -1;
    };
    std::vector<ContourLine> lines;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        // Walk forward from b, then backward from a.
        std::vector<ContourPoint> forward{segments[s].pa, segments[s].pb};
        EdgeId end = segments[s].b;
        std::size_t at = s;
        for (std::ptrdiff_t n; (n = next(at, end)) >= 0;) {
            const Segment& g = segments[static_cast<std::size_t>(n)];
            used[static_cast<std::size_t>(n)] = true;
            const bool fromA = g.a == end;
            forward.push_back(fromA ? g.pb : g.pa);
            end = fromA ? g.b : g.a;
            at = static_cast<std::size_t>(n);
        }
        ContourLine line;
        if (end == segments[s].a && forward.size() > 2) {
            forward.pop_back(); // the start again
            line.closed = true;
        } else {
            std::vector<ContourPoint> backward;
            EdgeId start = segments[s].a;
            at = s;
            for (std::ptrdiff_t n; (n = next(at, start)) >= 0;) {
                const Segment& g = segments[static_cast<std::size_t>(n)];
                used[static_cast<std::size_t>(n)] = true;
                const bool fromA = g.a == start;
                backward.push_back(fromA ? g.pb : g.pa);
                start = fromA ? g.b : g.a;
                at = static_cast<std::size_t>(n);
            }
            forward.insert(forward.begin(), backward.rbegin(), backward.rend());
        }
        line.points = std::move(forward);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Distance squared of p from the segment a-b.
double DistanceSquared(const ContourPoint& p, const ContourPoint& a, const ContourPoint& b) {
    const double dx = b.col - a.col, dy = b.row - a.row;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.col - a.col) * dx + (p.row - a.row) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.col + t * dx - p.col, ey = a.row + t * dy - p.row;
    return ex * ex + ey * ey;
}

// Marks in keep the points of pts[first, last] that stay, first and last kept.
void KeepFarthest(const std::vector<ContourPoint>& pts, std::size_t first, std::size_t last,
                  double tolerance2, std::vector<bool>& keep) {
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        double farthest = -1.0;
        std::size_t at = a;
        for (std::size_t k = a + 1; k < b; ++k) {
            const double d = DistanceSquared(pts[k], pts[a], pts[b]);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (farthest > tolerance2) {
            keep[at] = true;
            spans.push_back({a, at});
            spans.push_back({at, b});
        }
    }
}

} // namespace

std::vector<ContourPoint> SimplifiedPoints(const ContourLine& line, double tolerance) {
    const std::vector<ContourPoint>& pts = line.points;
    if (pts.size() < 3)
        return pts;
    std::vector<bool> keep(pts.size(), false);
    const double tolerance2 = tolerance * tolerance;
    keep.front() = true;
    if (line.closed) {
        // Split at the point farthest from the first, which stays too.
        std::size_t far = 1;
        double farthest = -1.0;
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const double dx = pts[k].col - pts[0].col, dy = pts[k].row - pts[0].row;
            if (dx * dx + dy * dy > farthest) {
                farthest = dx * dx + dy * dy;
                far = k;
            }
        }
        keep[far] = true;
        KeepFarthest(pts, 0, far, tolerance2, keep);
        // The way back to the first point, through a copy of it at the end.
        std::vector<ContourPoint> back(pts.begin() + static_cast<std::ptrdiff_t>(far), pts.end());
        back.push_back(pts[0]);
        std::vector<bool> keepBack(back.size(), false);
        KeepFarthest(back, 0, back.size() - 1, tolerance2, keepBack);
        for (std::size_t k = 1; k + 1 < back.size(); ++k)
            keep[far + k] = keepBack[k];
    } else {
        keep.back() = true;
        KeepFarthest(pts, 0, pts.size() - 1, tolerance2, keep);
    }
    std::vector<ContourPoint> out;
    for (std::size_t k = 0; k < pts.size(); ++k)
        if (keep[k])
            out.push_back(pts[k]);
    return out;
}

std::vector<ContourLevel> TraceContours(const double* values, std::size_t width, std::size_t height,
                                        const std::vector<double>& levels, double tolerance) {
    std::vector<ContourLevel> result(levels.size());
    for (std::size_t l = 0; l < levels.size(); ++l)
        result[l].level = levels[l];
    if (width < 2 || height < 2 || levels.empty())
        return result;

    // The levels in ascending order, and for every sample the number of
    // levels at or below it (255: NaN). A square is crossed by the levels k
    // with min <= k < max of its corners' counts, so most squares, with four
    // equal counts, are passed over at once.
    std::vector<std::size_t> order(levels.size());
    for (std::size_t l = 0; l < order.size(); ++l)
        order[l] = l;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return levels[a] < levels[b]; });
    std::vector<double> sorted;
    for (std::size_t l : order)
        sorted.push_back(levels[l]);
    if (sorted.size() >= kNoValue)
        return result;
    // Bands of rows of about 16 000 samples on the worker pool; the bands'
    // segments are joined in band order, so the lines do not depend on the
    // threads.
    const std::size_t bandRows = std::max<std::size_t>(1, 16384 / width);
    // The counts of the last call on this thread, kept: a map traces its
    // lines every frame, and fresh pages would cost more than the tracing.
    // (Named through references below: in the workers' tasks a thread_local
    // name would be the worker's own.)
    thread_local std::vector<std::uint8_t> belowKept;
    std::vector<std::uint8_t>& below = belowKept;
    below.resize(width * height);
    ParallelRows(
        height,
        [&](std::size_t first, std::size_t last) {
            kernel::CountLevelsBelow(values + first * width, (last - first) * width, sorted,
                                     below.data() + first * width);
        },
        bandRows);
    const std::size_t squareRows = height - 1;
    // The segments are few beside the samples: made anew, they hold no
    // memory between frames.
    std::vector<std::vector<std::vector<Segment>>> bands(
        (squareRows + bandRows - 1) / bandRows, std::vector<std::vector<Segment>>(levels.size()));
    ParallelRows(
        squareRows,
        [&](std::size_t firstRow, std::size_t lastRow) {
            std::vector<std::vector<Segment>>& segments = bands[firstRow / bandRows];

            for (std::size_t row = firstRow; row < lastRow; ++row) {
                const double* top = values + row * width;
                const double* bottom = top + width;
                const std::uint8_t* countTop = below.data() + row * width;
                const std::uint8_t* countBottom = countTop + width;
                for (std::size_t col = 0; col + 1 < width; ++col) {
                    // Eight squares at once where their nine corners above
                    // and below all have the same count: crossed by no level.
                    while (col + 9 < width) {
                        std::uint64_t t0, t1, u0, u1;
                        std::memcpy(&t0, countTop + col, 8);
                        std::memcpy(&t1, countTop + col + 1, 8);
                        std::memcpy(&u0, countBottom + col, 8);
                        std::memcpy(&u1, countBottom + col + 1, 8);
                        if (t0 != t1 || t0 != u0 || t0 != u1)
                            break;
                        col += 8;
                    }
                    const std::uint8_t b0 = countTop[col], b1 = countTop[col + 1];
                    const std::uint8_t b2 = countBottom[col + 1], b3 = countBottom[col];
                    if (b0 == b1 && b0 == b2 && b0 == b3)
                        continue;
                    if (b0 == kNoValue || b1 == kNoValue || b2 == kNoValue || b3 == kNoValue)
                        continue;
                    // Corners clockwise from the top left.
                    const double v0 = top[col], v1 = top[col + 1], v2 = bottom[col + 1],
                                 v3 = bottom[col];
                    const std::size_t kLo = std::min(std::min(b0, b1), std::min(b2, b3));
                    const std::size_t kHi = std::max(std::max(b0, b1), std::max(b2, b3));
                    const double c = static_cast<double>(col), r = static_cast<double>(row);
                    for (std::size_t k = kLo; k < kHi; ++k) {
                        const std::size_t l = order[k];
                        const double level = levels[l];
                        const int index = (v0 >= level ? 1 : 0) | (v1 >= level ? 2 : 0) |
                                          (v2 >= level ? 4 : 0) | (v3 >= level ? 8 : 0);
                        // The crossings of the four edges: top, right, bottom, left.
                        const EdgeId id[4] = {
                            Horizontal(width, row, col), Vertical(width, row, col + 1),
                            Horizontal(width, row + 1, col), Vertical(width, row, col)};
                        const ContourPoint p[4] = {{c + Cross(v0, v1, level), r},
                                                   {c + 1.0, r + Cross(v1, v2, level)},
                                                   {c + Cross(v3, v2, level), r + 1.0},
                                                   {c, r + Cross(v0, v3, level)}};
                        auto add = [&](int e, int f) {
                            segments[l].push_back({id[e], id[f], p[e], p[f]});
                        };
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
        },
        bandRows);
    // Each level joined on its own, the levels side by side.
    ParallelRows(
        levels.size(),
        [&](std::size_t first, std::size_t last) {
            for (std::size_t l = first; l < last; ++l) {
                std::vector<Segment> all;
                for (const auto& band : bands)
                    all.insert(all.end(), band[l].begin(), band[l].end());
                result[l].lines = Join(all);
                if (tolerance > 0.0)
                    for (ContourLine& line : result[l].lines)
                        line.points = SimplifiedPoints(line, tolerance);
            }
        },
        1);
    return result;
}

} // namespace potmax::map
