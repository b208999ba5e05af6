#pragma once

#include "platform/physics/Collider2D.h"

namespace dh {

// A box of `size` centred on `offset` in the object's space, its corners rounded by
// `edgeRadius` (which makes the box that much larger all round).
class BoxCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value);

protected:
    void BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const override;
    float SkinRadius() const override { return edgeRadius; }

private:
    Vector2 size{1, 1};
    float edgeRadius = 0.0f;
};

}  // namespace dh
