/*
 * Describes a box as one four-cornered piece and reports each change of size or rounding through
 * ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

namespace dh {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size).Field("edgeRadius", &BoxCollider2D::edgeRadius);
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
    // A negative radius becomes 0.
    edgeRadius = std::max(0.0f, value);
    ShapeChanged();
}

void BoxCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const {
    const Vector2 h = size * 0.5f, o = Offset();
    ColliderPiece piece;
    // Corners run counter-clockwise from the lower left; the offset is added before toBody, so it
    // turns and scales with the object. Rounding is left to SkinRadius.
    for (const Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
        piece.points.push_back(toBody.Apply(o + corner));
    out.push_back(std::move(piece));
}

}  // namespace dh
