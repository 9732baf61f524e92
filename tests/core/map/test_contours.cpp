#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/map/Contours.h"

using namespace potmax::map;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A cone around (cx, cy): the value is the distance to the centre.
std::vector<double> Cone(std::size_t width, std::size_t height, double cx, double cy) {
    std::vector<double> v(width * height);
    for (std::size_t r = 0; r < height; ++r)
        for (std::size_t c = 0; c < width; ++c)
            v[r * width + c] = std::hypot(static_cast<double>(c) - cx, static_cast<double>(r) - cy);
    return v;
}

bool Near(const ContourPoint& p, double col, double row) {
    return std::fabs(p.col - col) < 1e-12 && std::fabs(p.row - row) < 1e-12;
}

} // namespace

TEST(Contours, CircleGivesOneClosedLineWithinHalfACell) {
    for (double radius : {3.3, 7.0, 11.6}) {
        SCOPED_TRACE(radius);
        const auto field = Cone(31, 27, 15.2, 13.4);
        const auto levels = TraceContours(field.data(), 31, 27, {radius});
        ASSERT_EQ(levels.size(), 1u);
        ASSERT_EQ(levels[0].lines.size(), 1u);
        const ContourLine& line = levels[0].lines[0];
        EXPECT_TRUE(line.closed);
        EXPECT_GT(line.points.size(), 8u);
        double turned = 0.0;
        for (std::size_t n = 0; n < line.points.size(); ++n) {
            const ContourPoint& p = line.points[n];
            EXPECT_NEAR(std::hypot(p.col - 15.2, p.row - 13.4), radius, 0.5);
            // Neighbours are in one square: less than two cells apart.
            const ContourPoint& q = line.points[(n + 1) % line.points.size()];
            EXPECT_LT(std::hypot(p.col - q.col, p.row - q.row), 1.5);
            turned += std::remainder(std::atan2(q.row - 13.4, q.col - 15.2) -
                                         std::atan2(p.row - 13.4, p.col - 15.2),
                                     2 * M_PI);
        }
        // Once round the centre.
        EXPECT_NEAR(std::fabs(turned), 2 * M_PI, 1e-9);
    }
}

TEST(Contours, PeakOfThreeByThree) {
    const double v[9] = {0, 0, 0, 0, 2, 0, 0, 0, 0};
    const auto levels = TraceContours(v, 3, 3, {1.0});
    ASSERT_EQ(levels[0].lines.size(), 1u);
    const ContourLine& line = levels[0].lines[0];
    EXPECT_TRUE(line.closed);
    ASSERT_EQ(line.points.size(), 4u);
    int found = 0;
    for (const ContourPoint& p : line.points)
        found += Near(p, 1, 0.5) + Near(p, 1.5, 1) + Near(p, 1, 1.5) + Near(p, 0.5, 1);
    EXPECT_EQ(found, 4);
}

TEST(Contours, SaddlesFollowTheMeanOfTheCorners) {
    struct {
        const char* name;
        double v[4]; // top left, top right, bottom left, bottom right
        // Whether the line cuts off the top-left corner alone (else the top-right one).
        bool cutsTopLeft;
    } const cases[] = {
        // Mean above the level: the high corners are joined, the low ones cut off.
        {"high diagonal joined", {1, 0, 0, 1}, false},
        {"low diagonal joined", {1, 0, 0, 0.9}, true},
        {"other diagonal, joined", {0, 1, 1, 0}, true},
        {"other diagonal, apart", {0, 1, 0.9, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto levels = TraceContours(c.v, 2, 2, {0.5});
        ASSERT_EQ(levels[0].lines.size(), 2u);
        bool topLeftCut = false, topRightCut = false;
        for (const ContourLine& line : levels[0].lines) {
            ASSERT_EQ(line.points.size(), 2u);
            EXPECT_FALSE(line.closed);
            const ContourPoint& a = line.points[0];
            const ContourPoint& b = line.points[1];
            // A segment from the top edge to the left edge cuts off the top-left corner.
            auto joins = [&](bool (*onA)(const ContourPoint&), bool (*onB)(const ContourPoint&)) {
                return (onA(a) && onB(b)) || (onA(b) && onB(a));
            };
            auto top = +[](const ContourPoint& p) { return p.row == 0.0; };
            auto left = +[](const ContourPoint& p) { return p.col == 0.0; };
            auto right = +[](const ContourPoint& p) { return p.col == 1.0; };
            topLeftCut |= joins(top, left);
            topRightCut |= joins(top, right);
        }
        EXPECT_EQ(topLeftCut, c.cutsTopLeft);
        EXPECT_EQ(topRightCut, !c.cutsTopLeft);
    }
}

TEST(Contours, SquaresWithANaNCornerAreLeftOut) {
    // Without its centre the peak has no square left to cross.
    const double peak[9] = {0, 0, 0, 0, kNaN, 0, 0, 0, 0};
    EXPECT_TRUE(TraceContours(peak, 3, 3, {1.0})[0].lines.empty());

    // A ramp along the columns, with one NaN: the line at 2.2 breaks in two
    // open pieces around the squares that share it.
    std::vector<double> ramp(6 * 5);
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t c = 0; c < 6; ++c)
            ramp[r * 6 + c] = static_cast<double>(c);
    const auto whole = TraceContours(ramp.data(), 6, 5, {2.2});
    ASSERT_EQ(whole[0].lines.size(), 1u);
    EXPECT_FALSE(whole[0].lines[0].closed);
    EXPECT_EQ(whole[0].lines[0].points.size(), 5u);
    for (const ContourPoint& p : whole[0].lines[0].points)
        EXPECT_DOUBLE_EQ(p.col, 2.2);

    ramp[2 * 6 + 3] = kNaN;
    const auto broken = TraceContours(ramp.data(), 6, 5, {2.2});
    ASSERT_EQ(broken[0].lines.size(), 2u);
    for (const ContourLine& line : broken[0].lines) {
        EXPECT_EQ(line.points.size(), 2u);
        for (const ContourPoint& p : line.points) {
            EXPECT_DOUBLE_EQ(p.col, 2.2);
            EXPECT_TRUE(p.row <= 1.0 || p.row >= 3.0) << p.row;
        }
    }
}

TEST(Contours, SeveralLevelsInOnePass) {
    const auto field = Cone(21, 21, 10, 10);
    const auto levels = TraceContours(field.data(), 21, 21, {2.5, 5.5, 8.5, 30.0});
    ASSERT_EQ(levels.size(), 4u);
    for (int l = 0; l < 3; ++l) {
        ASSERT_EQ(levels[l].lines.size(), 1u) << l;
        EXPECT_TRUE(levels[l].lines[0].closed);
        EXPECT_NEAR(std::hypot(levels[l].lines[0].points[0].col - 10,
                               levels[l].lines[0].points[0].row - 10),
                    levels[l].level, 0.5);
    }
    EXPECT_TRUE(levels[3].lines.empty()); // above every sample
}

// A field large enough to be scanned in many bands of rows at once: the
// pieces of each band join into the same single closed line.
TEST(Contours, LinesJoinAcrossTheBandsOfRows) {
    const std::size_t width = 1200, height = 900;
    const auto field = Cone(width, height, 600.3, 450.6);
    const auto levels = TraceContours(field.data(), width, height, {100.0, 420.0});
    for (const ContourLevel& level : levels) {
        ASSERT_EQ(level.lines.size(), 1u) << level.level;
        EXPECT_TRUE(level.lines[0].closed);
        for (const ContourPoint& p : level.lines[0].points)
            ASSERT_NEAR(std::hypot(p.col - 600.3, p.row - 450.6), level.level, 0.5);
        EXPECT_GT(level.lines[0].points.size(), static_cast<std::size_t>(5 * level.level));
    }
}

namespace {

// Distance of p from the polyline through pts (closed: back to the first).
double DistanceToPolyline(const ContourPoint& p, const std::vector<ContourPoint>& pts,
                          bool closed) {
    double best = std::numeric_limits<double>::infinity();
    const std::size_t n = pts.size();
    for (std::size_t k = 0; k + 1 < n + (closed ? 1 : 0); ++k) {
        const ContourPoint& a = pts[k];
        const ContourPoint& b = pts[(k + 1) % n];
        const double dx = b.col - a.col, dy = b.row - a.row;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.col - a.col) * dx + (p.row - a.row) * dy) / len2 : 0.0;
        t = std::fmin(1.0, std::fmax(0.0, t));
        best = std::fmin(best, std::hypot(a.col + t * dx - p.col, a.row + t * dy - p.row));
    }
    return best;
}

} // namespace

// Every point left out lies within the tolerance of what is drawn instead,
// the ends stay, a straight run shrinks to its ends, and a tolerance of 0
// leaves the traced lines as they are.
TEST(Contours, SimplifiedLinesStayWithinTheTolerance) {
    const auto field = Cone(401, 301, 170.3, 160.1);
    const std::vector<double> levels = {40.5, 120.25, 200.0}; // closed, closed, cut by the edges
    const auto exact = TraceContours(field.data(), 401, 301, levels);
    for (double tolerance : {0.1, 0.5, 2.0}) {
        SCOPED_TRACE(tolerance);
        const auto simple = TraceContours(field.data(), 401, 301, levels, tolerance);
        ASSERT_EQ(simple.size(), exact.size());
        for (std::size_t l = 0; l < exact.size(); ++l) {
            ASSERT_EQ(simple[l].lines.size(), exact[l].lines.size());
            for (std::size_t n = 0; n < exact[l].lines.size(); ++n) {
                const ContourLine& a = exact[l].lines[n];
                const ContourLine& b = simple[l].lines[n];
                EXPECT_EQ(a.closed, b.closed);
                EXPECT_LT(b.points.size() * 4, a.points.size()) << "hardly simplified";
                EXPECT_TRUE(Near(b.points.front(), a.points.front().col, a.points.front().row));
                if (!a.closed) {
                    EXPECT_TRUE(Near(b.points.back(), a.points.back().col, a.points.back().row));
                }
                for (const ContourPoint& p : a.points)
                    ASSERT_LE(DistanceToPolyline(p, b.points, b.closed), tolerance + 1e-9);
            }
        }
    }
    ContourLine straight;
    for (int k = 0; k <= 10; ++k)
        straight.points.push_back({1.0 + k, 2.0 + 0.5 * k});
    const auto ends = SimplifiedPoints(straight, 0.01);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[1], 11.0, 7.0));
    const auto same = TraceContours(field.data(), 401, 301, levels, 0.0);
    for (std::size_t l = 0; l < exact.size(); ++l)
        for (std::size_t n = 0; n < exact[l].lines.size(); ++n)
            EXPECT_EQ(same[l].lines[n].points.size(), exact[l].lines[n].points.size());
}
