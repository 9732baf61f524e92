#include "ui/phasors/DiagramLabels.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ui/phasors/PhasorStyle.h"

namespace potmax {

namespace {

using phasors::DiagramArrow;
using phasors::PhasorKind;

constexpr double kGap = 2.0;   // pixels kept clear round a label
constexpr int kSteps = 8;      // places further out on each side
constexpr int kArcPoints = 24; // the arc of phi as a polyline

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The font's measures, each text's width taken once: a layout places the
// labels some sixty times over, each in some thirty places, and shaping a
// text is what costs (a drag lays the diagram out at every move).
class Measures {
public:
    explicit Measures(const QFontMetricsF& m) : m_(m) {}
    double height() const { return m_.height(); }
    double horizontalAdvance(const QString& text) const {
        const auto found = widths_.constFind(text);
        if (found != widths_.constEnd())
            return *found;
        return *widths_.insert(text, m_.horizontalAdvance(text));
    }

private:
    const QFontMetricsF& m_;
    mutable QHash<QString, double> widths_;
};

// The box of a label beside point, on the side that direction points to:
// its corner or edge nearest the point sits a little away from it.
QRectF LabelBox(QPointF point, QPointF direction, QSizeF size) {
    const double gap = 0.4 * size.height();
    const double len = std::hypot(direction.x(), direction.y());
    const QPointF d = len > 0.0 ? direction / len : QPointF(0.0, 1.0);
    QPointF topLeft = point + d * gap;
    topLeft.rx() -= size.width() * (0.5 - 0.5 * d.x());
    topLeft.ry() -= size.height() * (0.5 - 0.5 * d.y());
    return QRectF(topLeft, size);
}

struct Wanted {
    QRectF first; // where it goes when nothing is free
    map::LabelRequest request;
    QString text;
    QColor colour;
};

// The places of a label at `at`, on the side out points to (and, when it may
// flip, the other), then square to it either way, each a little further out.
Wanted Places(QPointF at, QPointF out, bool mayFlip, const QString& text, const QColor& colour,
              const Measures& m) {
    const double len = std::hypot(out.x(), out.y());
    const QPointF unit = len > 0.0 ? out / len : QPointF(0.0, -1.0);
    const QSizeF size(m.horizontalAdvance(text) + 2.0, m.height());
    Wanted w{LabelBox(at, unit, size), {}, text, colour};
    w.request.width = w.first.width();
    w.request.height = w.first.height();
    const QPointF sides[] = {unit, -unit, QPointF(-unit.y(), unit.x()),
                             QPointF(unit.y(), -unit.x())};
    w.request.anchors.reserve(4 * kSteps);
    for (const QPointF& d : sides) {
        if (!mayFlip && &d == &sides[1])
            continue;
        for (int step = 0; step < kSteps; ++step) {
            const QRectF box = LabelBox(at + d * (step * 0.8 * size.height()), d, size);
            w.request.anchors.push_back({box.center().x(), box.center().y()});
        }
    }
    return w;
}

std::vector<Wanted> WantedLabels(const DiagramScene& scene, const DiagramFrame& f,
                                 const Measures& m) {
    const phasors::DiagramLayout& d = scene.layout;
    std::vector<Wanted> wanted;
    // phi first, in the crowd about the origin; the arrows' labels make way.
    if (d.phi) {
        const double r = d.phi->radius * f.scale;
        const double middle = Radians(d.phi->startDegrees + d.phi->spanDegrees / 2.0);
        const QPointF out(std::cos(middle), -std::sin(middle));
        wanted.push_back(Places(f.origin + out * r, out, true, scene.phiLabel,
                                scene.palette.color(QPalette::Text), m));
    }
    for (std::size_t n = 0; n < d.arrows.size(); ++n) {
        const DiagramArrow& a = d.arrows[n];
        if (a.optimum && a.kind == PhasorKind::E)
            continue; // the same E as the load's
        const QColor colour = PhasorColour(a.kind, scene.palette, a.optimum);
        const QPointF tail = f.At(a.x0, a.y0), tip = f.At(a.x1, a.y1);
        // Each load's arrows come as E, VL, VZe, I.
        const std::size_t set = n - n % 4;
        const DiagramArrow& E = d.arrows[set];
        const DiagramArrow& VL = d.arrows[set + 1];
        const QPointF centre = (f.At(0, 0) + f.At(E.x1, E.y1) + f.At(VL.x1, VL.y1)) / 3.0;
        // Across the side, on the side away from the triangle's middle.
        QPointF at = (tail + tip) / 2.0;
        QPointF out(-(tip - tail).y(), (tip - tail).x());
        if (QPointF::dotProduct(out, at - centre) < 0.0)
            out = -out;
        if (a.kind == PhasorKind::E) {
            at = tip;
            out = tip - tail;
        } else if (a.kind == PhasorKind::I) {
            at = tip;
            if (QPointF::dotProduct(out, tip - centre) < 0.0)
                out = -out;
        }
        if (std::hypot(out.x(), out.y()) < 0.5)
            out = QPointF(0.0, -1.0); // a side too short to point anywhere: above
        wanted.push_back(Places(at, out, a.kind != PhasorKind::E, scene.labels[n], colour, m));
    }
    return wanted;
}

} // namespace

std::vector<map::Segment> DiagramLines(const DiagramScene& scene, const DiagramFrame& f) {
    std::vector<map::Segment> lines;
    const phasors::DiagramLayout& d = scene.layout;
    for (const DiagramArrow& a : d.arrows) {
        if (a.optimum && a.kind == PhasorKind::E)
            continue;
        const QPointF tail = f.At(a.x0, a.y0), tip = f.At(a.x1, a.y1);
        lines.push_back({{tail.x(), tail.y()}, {tip.x(), tip.y()}, -1});
    }
    if (d.phi) {
        const double r = d.phi->radius * f.scale;
        std::vector<map::Anchor> arc;
        for (int n = 0; n <= kArcPoints; ++n) {
            const double t = Radians(d.phi->startDegrees + d.phi->spanDegrees * n / kArcPoints);
            arc.push_back({f.origin.x() + r * std::cos(t), f.origin.y() - r * std::sin(t)});
        }
        map::AddPolyline(lines, arc, -1);
    }
    return lines;
}

namespace {

std::vector<DiagramLabel> PlaceLabels(const DiagramScene& scene, const DiagramFrame& f,
                                      const Measures& metrics, const QRectF& bounds) {
    std::vector<Wanted> wanted = WantedLabels(scene, f, metrics);
    std::vector<map::LabelRequest> requests;
    requests.reserve(wanted.size());
    for (Wanted& w : wanted)
        requests.push_back(std::move(w.request)); // its places are read no more
    const auto placed =
        map::PlaceLabels(requests, {}, DiagramLines(scene, f),
                         {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}, kGap);
    std::vector<DiagramLabel> labels;
    for (std::size_t n = 0; n < wanted.size(); ++n) {
        const QRectF box = placed[n] ? QRectF(QPointF(placed[n]->left, placed[n]->top),
                                              QPointF(placed[n]->right, placed[n]->bottom))
                                     : wanted[n].first;
        labels.push_back({box, wanted[n].text, wanted[n].colour, placed[n].has_value()});
    }
    return labels;
}

} // namespace

std::vector<DiagramLabel> PlaceDiagramLabels(const DiagramScene& scene, const DiagramFrame& f,
                                             const QFontMetricsF& metrics, const QRectF& bounds) {
    return PlaceLabels(scene, f, Measures(metrics), bounds);
}

namespace {

// What the arrows and labels cover at a scale, the origin at (0, 0).
QRectF Covered(const DiagramScene& scene, double scale, const Measures& m) {
    const phasors::DiagramLayout& d = scene.layout;
    const DiagramFrame f{scale, QPointF(0.0, 0.0)};
    QRectF all = QRectF(f.At(d.xMin, d.yMax), f.At(d.xMax, d.yMin)).normalized();
    // Anywhere: the frame is fitted to what the labels cover.
    for (const DiagramLabel& label :
         PlaceLabels(scene, f, m, QRectF(QPointF(-1e7, -1e7), QPointF(1e7, 1e7))))
        all |= label.box;
    return all;
}

DiagramFrame FitFrame(const QRectF& area, const phasors::DiagramLayout& d, double pad) {
    const double dx = d.xMax - d.xMin;
    const double dy = d.yMax - d.yMin;
    const double w = std::max(1.0, area.width() - 2 * pad);
    const double h = std::max(1.0, area.height() - 2 * pad);
    DiagramFrame f;
    if (dx > 0.0 || dy > 0.0)
        f.scale = std::min(dx > 0.0 ? w / dx : HUGE_VAL, dy > 0.0 ? h / dy : HUGE_VAL);
    const double left = area.left() + pad + (w - dx * f.scale) / 2.0;
    const double top = area.top() + pad + (h - dy * f.scale) / 2.0;
    f.origin = QPointF(left - d.xMin * f.scale, top + d.yMax * f.scale);
    return f;
}

} // namespace

namespace {

DiagramOnScreen FitInArea(const QRectF& area, const DiagramScene& scene, const Measures& m) {
    // The largest equal scale at which the arrows, centred with their labels,
    // leave each label a clear place inside the area. The labels keep their
    // size in pixels while the points they hang on move with the scale, so
    // the scale is searched for.
    const double margin = 0.5 * m.height();
    const QRectF room = area.adjusted(margin, margin, -margin, -margin);
    const auto frameAt = [&](double scale) {
        const QRectF c = Covered(scene, scale, m);
        return DiagramFrame{scale, area.center() - c.center()};
    };
    const auto fits = [&](double scale) {
        const std::vector<DiagramLabel> labels = PlaceLabels(scene, frameAt(scale), m, room);
        return std::all_of(labels.begin(), labels.end(),
                           [](const DiagramLabel& l) { return l.placed; });
    };
    const DiagramFrame plain = FitFrame(area, scene.layout, margin);
    double low = 0.0, high = plain.scale;
    if (fits(high)) {
        low = high;
    } else {
        for (int step = 0; step < 30; ++step) {
            const double middle = (low + high) / 2.0;
            (fits(middle) ? low : high) = middle;
        }
    }
    // Labels that would leave the arrows too small may be cut at the edges.
    low = std::max(low, 0.4 * plain.scale);
    DiagramOnScreen on;
    on.frame = frameAt(low);
    on.labels = PlaceLabels(scene, on.frame, m, room);
    return on;
}

bool AllPlaced(const DiagramOnScreen& on) {
    return std::all_of(on.labels.begin(), on.labels.end(),
                       [](const DiagramLabel& l) { return l.placed; });
}

} // namespace

DiagramOnScreen LayOutOnScreen(const QRectF& area, const DiagramScene& scene,
                               const QFontMetricsF& metrics) {
    const Measures m(metrics);
    DiagramOnScreen on = FitInArea(area, scene, m);
    if (AllPlaced(on) || scene.shortLabels.size() != scene.labels.size())
        return on;
    // Too little room for the values: the arrows by name, as the conjugate
    // load's are; the values stay in the figures beside.
    DiagramScene brief = scene;
    brief.labels = scene.shortLabels;
    DiagramOnScreen shorter = FitInArea(area, brief, m);
    return AllPlaced(shorter) ? shorter : on;
}

} // namespace potmax
