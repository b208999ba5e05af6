#pragma once

#include "platform/physics/Collider2D.h"

namespace dh {

// A simple polygon (convex or not, either winding) in the object's space, moved by
// `offset`. Concave outlines, and convex ones of more than 8 points, are split into
// triangles.
class PolygonCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const override;

private:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace dh
