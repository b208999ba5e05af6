/*
 * Describes a circle as one piece without points, which is how a ColliderPiece marks a circle.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace dh {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius); }

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CircleCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const {
    // A circle can't become an ellipse, so one factor serves both axes: scales 2 and 3 turn radius
    // 0.5 into 1.5.
    const float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
    ColliderPiece piece;
    piece.center = toBody.Apply(Offset());
    piece.radius = std::fabs(radius) * scale;
    out.push_back(std::move(piece));
}

}  // namespace dh
