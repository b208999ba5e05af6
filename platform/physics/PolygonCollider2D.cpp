/*
 * Turns the outline held by the collider into convex pieces Box2D can take. BuildPieces maps the
 * points into the body's space, drops near-duplicates, makes the order counter-clockwise, then
 * emits one polygon or hands the outline to Triangulate. The order of those steps matters, since
 * the convexity test and the ear clipping both read a left turn as positive. SetPoints swaps the
 * outline and calls ShapeChanged.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace dh {
namespace {

constexpr std::size_t maxConvexPoints = 8;  // Box2D's limit per polygon

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 for points in line.
// (0,0), (1,0), (1,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

// Counter-clockwise polygon: every turn is to the left.
bool IsConvex(const std::vector<Vector2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
void Triangulate(std::vector<Vector2> p, std::vector<ColliderPiece>& out) {
    while (p.size() > 3) {
        const std::size_t n = p.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                // The ear's own corners lie on its border and would count as inside, so they are
                // passed over.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({{a, b, c}, {}, 0});
            // Each ear removes one point, so an L of 6 corners yields three ears here and a fourth
            // triangle after the loop.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // Not a simple polygon (or only flat corners left): drop a flat corner and go on.
            std::size_t flat = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (std::fabs(Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) < 1e-9f) flat = i;
            // With no flat corner found, index 0 goes. Losing a point on each pass is what
            // guarantees that the loop ends.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(flat));
        }
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) out.push_back({p, {}, 0});
}

}  // namespace

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points = std::move(value);
    ShapeChanged();
}

void PolygonCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const {
    std::vector<Vector2> p;
    for (const Vector2 q : points) {
        const Vector2 mapped = toBody.Apply(Offset() + q);
        if (p.empty() || Vector2::Distance(p.back(), mapped) > 1e-4f) p.push_back(mapped);
    }
    while (p.size() > 1 && Vector2::Distance(p.front(), p.back()) <= 1e-4f) p.pop_back();
    if (p.size() < 3) return;
    // Winding is tested after the mapping because a mirroring transform reverses it.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= maxConvexPoints && IsConvex(p)) out.push_back({std::move(p), {}, 0});
    else Triangulate(std::move(p), out);
}

}  // namespace dh
