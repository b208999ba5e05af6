#pragma once

#include "platform/physics/Collider2D.h"

namespace dh {

// A circle of `radius` around `offset`; the larger of the object's two scales sizes it.
class CircleCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    void BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const override;

private:
    float radius = 0.5f;
};

}  // namespace dh
