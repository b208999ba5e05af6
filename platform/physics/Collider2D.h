#pragma once

#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace dh {

class Rigidbody2D;

// Axis-aligned box in world space.
struct Bounds2D {
    Vector2 min{}, max{};
    Vector2 Center() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// One convex piece of a collider in its body's space: a polygon of 3 to 8 points or,
// when `points` is empty, a circle.
struct ColliderPiece {
    std::vector<Vector2> points;
    Vector2 center{};
    float radius = 0.0f;
};

// Base of the shapes. A collider belongs to the nearest live Rigidbody2D on its object or
// its parents; without one it is static and follows its transform. A disabled collider,
// or one on an inactive object, takes part in nothing: no contacts, rays or overlaps.
class Collider2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<Collider2D>& t);

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    PhysicsMaterial2D* SharedMaterial() const { return sharedMaterial.Get(); }
    void SetSharedMaterial(PhysicsMaterial2D* material);
    float Friction() const;
    float Bounciness() const;

    Rigidbody2D* AttachedRigidbody() const;
    // The world box around the collider as the physics world holds it; empty (all zero)
    // while the collider takes part in nothing.
    Bounds2D Bounds() const;
    // The world box around the shape where its object's transform puts it now, whether it
    // takes part in anything or not: what a query would meet once it is switched on.
    Bounds2D PoseBounds() const;
    bool OverlapPoint(Vector2 point) const;

protected:
    // The shape as convex pieces, with `toBody` mapping the object's local space to the
    // body's. Pieces come out in the body's space.
    virtual void BuildPieces(const Affine2D& toBody, std::vector<ColliderPiece>& out) const = 0;
    // Extra rounding of polygon corners.
    virtual float SkinRadius() const { return 0.0f; }
    // Called by the shapes' setters.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct QueryMarks;

    Vector2 offset{};
    bool isTrigger = false;
    Ref<PhysicsMaterial2D> sharedMaterial;

    Rigidbody2D* attached = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a rigid body
    std::vector<b2Fixture*> fixtures;
    Affine2D frame;  // object space -> body space, as the fixtures were built
    int filterLayer = -1;
    bool needsRebuild = true;
    bool registered = false;
    // Disabled but kept in Box2D: switching a collider off and on again is cheap, and
    // filters, queries and mass leave its fixtures out.
    bool dormant = false;
    unsigned queryStamp = 0;
    int queryIndex = -1;
};

}  // namespace dh
