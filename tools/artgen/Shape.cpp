/*
 * Builds regions as closures returning a signed distance, each paired with a bounding box. Grown,
 * Union and Minus wrap copies of those closures in a new one, so a combined shape does not depend
 * on its sources staying alive. A changed distance formula needs a box that still encloses the
 * region.
 */
#include "tools/artgen/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dh::artgen {
namespace {

float Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

}  // namespace

Vec Rotate(Vec v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

Shape Shape::Circle(Vec centre, float radius) {
    return {[=](Vec p) { return Length(p - centre) - radius; },
            {centre.x - radius, centre.y - radius},
            {centre.x + radius, centre.y + radius}};
}

Shape Shape::Ellipse(Vec centre, Vec radii) {
    // Scaling by the smaller radius makes this exact along the short axis only. With radii 120 and
    // 14, a point 12 pixels past the long end measures 0.1 * 14 = 1.4. Neither radius may be zero.
    const float k = std::min(radii.x, radii.y);
    return {[=](Vec p) {
                const Vec q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
                return (Length(q) - 1.0f) * k;
            },
            centre - radii, centre + radii};
}

Shape Shape::Box(Vec lo, Vec hi, float cornerRadius) {
    const Vec centre = (lo + hi) * 0.5f;
    const Vec half = (hi - lo) * 0.5f;
    return {[=](Vec p) {
                // Measured from a box shrunk by the corner radius, which is subtracted again at
                // the end. For a 10 by 10 box with radius 2, the corner point gives q = (2, 2) and
                // 2.83 - 2 = 0.83, so it lies outside.
                const Vec q{std::abs(p.x - centre.x) - half.x + cornerRadius,
                            std::abs(p.y - centre.y) - half.y + cornerRadius};
                const Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
            },
            lo, hi};
}

Shape Shape::Capsule(Vec a, Vec b, float ra, float rb) {
    const Vec ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the shape is a
    // circle of radius ra.
    const float len2 = std::max(Dot(ab, ab), 1e-6f);
    const float r = std::max(ra, rb);
    return {[=](Vec p) {
                const float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
                return Length(p - (a + ab * t)) - (ra + (rb - ra) * t);
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
            {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape Shape::Polygon(std::vector<Vec> points) {
    // Needs at least one point, since front() on an empty vector is undefined.
    Vec lo = points.front(), hi = points.front();
    for (const Vec& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {[pts = std::move(points)](Vec p) {
                float d = Dot(p - pts[0], p - pts[0]);
                bool inside = false;
                // Starting j at the last point includes the closing edge. Distances stay squared
                // until the return.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vec e = pts[j] - pts[i];
                    const Vec w = p - pts[i];
                    const Vec b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.0f, 1.0f);
                    d = std::min(d, Dot(b, b));
                    // One end of the height test is inclusive and the other strict, so a vertex
                    // shared by two edges is not counted twice. Each crossing flips `inside`, so
                    // the winding direction does not matter.
                    const bool up = p.y >= pts[i].y, down = p.y < pts[j].y;
                    const bool crossRight = e.x * w.y > e.y * w.x;
                    if ((up && down && crossRight) || (!up && !down && !crossRight)) inside = !inside;
                }
                return inside ? -std::sqrt(d) : std::sqrt(d);
            },
            lo, hi};
}

// A negative `by` shrinks the shape.
Shape Shape::Grown(float by) const {
    return {[d = distance, by](Vec p) { return d(p) - by; }, {min.x - by, min.y - by}, {max.x + by, max.y + by}};
}

Shape Shape::Union(const Shape& other) const {
    return {[a = distance, b = other.distance](Vec p) { return std::min(a(p), b(p)); },
            {std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Shape Shape::Minus(const Shape& other) const {
    // Negating the other distance turns it inside out: 3 pixels inside this shape and 1 inside the
    // other gives max(-3, 1) = 1, outside. Cutting cannot enlarge the region, so the box is kept.
    return {[a = distance, b = other.distance](Vec p) { return std::max(a(p), -b(p)); }, min, max};
}

}  // namespace dh::artgen
