/*
 * Ties a shape to the physics world: enabling adds it, disabling puts it to sleep and destroying
 * removes it. Geometry changes are passed on through ShapeChanged, while trigger and material
 * changes are written straight to the existing fixtures. World boxes come either from the
 * transform (PoseBounds) or from the fixtures (Bounds).
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("sharedMaterial", &Collider2D::sharedMaterial);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider2D::OnDisable() {
    // With no world in existence there is nothing to put to sleep, and none is asked for.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Sleep(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Collider2D::ShapeChanged() {
    // Before registration a setter only stores its value.
    if (registered) PhysicsWorld::Get().Changed(*this);
}

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool value) {
    isTrigger = value;
    for (b2Fixture* f : fixtures) f->SetSensor(value);
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    sharedMaterial = material;
    // Box2D contacts that already exist keep the friction and restitution they were created with;
    // new ones take these.
    for (b2Fixture* f : fixtures) {
        f->SetFriction(Friction());
        f->SetRestitution(Bounciness());
    }
}

float Collider2D::Friction() const {
    const PhysicsMaterial2D* m = sharedMaterial.Get();
    return m ? m->friction : PhysicsMaterial2D::defaultFriction;
}

float Collider2D::Bounciness() const {
    const PhysicsMaterial2D* m = sharedMaterial.Get();
    return m ? m->bounciness : PhysicsMaterial2D::defaultBounciness;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The search starts at the own object and passes over a disabled or inactive body, so one
    // further up can still be found.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds2D Collider2D::PoseBounds() const {
    // Kept, so that asking again allocates only for the shapes' own pieces.
    static std::vector<ColliderPiece> pieces;
    // BuildPieces appends, so pieces of the previous call must go first.
    pieces.clear();
    // Passing the local-to-world matrix as `toBody` makes the pieces come out in world space.
    BuildPieces(GetGameObject().GetTransform().LocalToWorldMatrix(), pieces);
    // Applies to polygon corners only; a circle brings its full radius in the piece.
    const float skin = SkinRadius() + b2_polygonRadius;
    bool any = false;
    Bounds2D bounds;
    const auto add = [&](Vector2 p, float r) {
        const Vector2 lo{p.x - r, p.y - r}, hi{p.x + r, p.y + r};
        // The first box replaces the zero one, which would otherwise pull the origin in: a point
        // (5, 5) with radius 1 gives (4, 4) to (6, 6), not (0, 0) to (6, 6).
        if (!any) bounds = {lo, hi};
        bounds.min = {std::min(bounds.min.x, lo.x), std::min(bounds.min.y, lo.y)};
        bounds.max = {std::max(bounds.max.x, hi.x), std::max(bounds.max.y, hi.y)};
        any = true;
    };
    for (const ColliderPiece& piece : pieces) {
        if (piece.points.empty()) add(piece.center, piece.radius);
        for (const Vector2 p : piece.points) add(p, skin);
    }
    return bounds;
}

Bounds2D Collider2D::Bounds() const {
    // A sleeping collider still has fixtures, so `dormant` must be tested as well to give the
    // empty box.
    if (!registered || dormant) return {};
    PhysicsWorld::Get().SyncForQuery();
    bool any = false;
    Bounds2D bounds;
    auto add = [&](Vector2 lo, Vector2 hi) {
        if (!any) bounds = {lo, hi};
        bounds.min = {std::min(bounds.min.x, lo.x), std::min(bounds.min.y, lo.y)};
        bounds.max = {std::max(bounds.max.x, hi.x), std::max(bounds.max.y, hi.y)};
        any = true;
    };
    for (const b2Fixture* f : fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        if (f->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            const Vector2 c = FromB2(b2Mul(xf, circle->m_p));
            add(c - Vector2{circle->m_radius, circle->m_radius}, c + Vector2{circle->m_radius, circle->m_radius});
        } else if (f->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            // Box2D's standard polygon radius is taken off, so a polygon with no extra rounding is
            // bounded exactly by its vertices.
            const float skin = polygon->m_radius - b2_polygonRadius;
            for (int i = 0; i < polygon->m_count; ++i) {
                const Vector2 p = FromB2(b2Mul(xf, polygon->m_vertices[i]));
                add(p - Vector2{skin, skin}, p + Vector2{skin, skin});
            }
        }
    }
    return bounds;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!registered || dormant) return false;
    PhysicsWorld::Get().SyncForQuery();
    // A hit in one piece is enough; without fixtures the answer is false.
    return std::any_of(fixtures.begin(), fixtures.end(), [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

}  // namespace dh
