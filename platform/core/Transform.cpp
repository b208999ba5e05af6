/*
 * Keeps the local values of a transform and derives its world placement from them on demand. A
 * setter that changes any bit marks the transform and what lies below it stale; the next world
 * read recomposes the placement from the parent's and caches it. World setters convert into the
 * parent's space and end in the local setters, so there is one path to staleness. Child lists and
 * sibling order live in GameObject, which the hierarchy calls go through.
 */
#include "platform/core/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace dh {

namespace {

// Changes are told by the bits: -0 and 0 compare equal, yet turn with sines of opposite sign.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

Affine2D Transform::LocalMatrix() const {
    // Bits, not values: -0 and 0 turn the same but give sines of opposite sign.
    if (!SameBits(localRotation, turnDegrees)) {
        // The cached turn starts as 0 degrees with cosine 1 and sine 0, so a transform that is
        // never rotated skips this step.
        const float rad = localRotation * Mathf::Deg2Rad;
        turnCos = std::cos(rad);
        turnSin = std::sin(rad);
        turnDegrees = localRotation;
    }
    const float cs = turnCos, sn = turnSin;
    // Scale applies first, then the turn, then the position. With 90 degrees and scale (2, 3) the
    // first four entries are about 0, 2, -3, 0, so local (1, 0) lands 2 above the position.
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y,
            cs * localScale.y, localPosition.x,   localPosition.y};
}

void Transform::SetLocalPosition(Vector3 p) {
    // Comparing bits also makes setting the same NaN again count as no change, where == would mark
    // the subtree stale each time.
    if (SameBits(p.x, localPosition.x) && SameBits(p.y, localPosition.y) && SameBits(p.z, localPosition.z)) return;
    localPosition = p;
    Moved();
}

void Transform::SetLocalRotation(float degrees) {
    if (SameBits(degrees, localRotation)) return;
    localRotation = degrees;
    Moved();
}

void Transform::SetLocalScale(Vector2 s) {
    if (SameBits(s.x, localScale.x) && SameBits(s.y, localScale.y)) return;
    localScale = s;
    Moved();
}

void Transform::PlaceInWorld() const {
    const Affine2D local = LocalMatrix();
    if (const Transform* parent = Parent()) {
        // Placement refreshes a stale parent first, recursing up to the nearest fresh ancestor.
        // That keeps the rule Moved relies on: no fresh transform below a stale one.
        const WorldPlacement& above = parent->Placement();
        // Rotation adds and scale multiplies per axis: 15 degrees under 30 gives 45, scale (3, 1)
        // under (2, 2) gives (6, 2). Only the matrix carries the skew of a turned child under an
        // unevenly scaled parent.
        placement = {above.matrix.Then(local), above.z + localPosition.z, above.rotation + localRotation,
                     Vector2{above.scale.x * localScale.x, above.scale.y * localScale.y}, above.depth + 1};
    } else {
        placement = {local, localPosition.z, localRotation, localScale, 0};
    }
    placementStale = false;
}

void Transform::MarkStale() {
    placementStale = true;
    for (const auto& child : GetGameObject().Children()) child->GetTransform().Moved();
}

Affine2D Transform::MatrixRelativeTo(const Transform* ancestor) const {
    if (!ancestor) return LocalToWorldMatrix();
    if (this == ancestor) return {};
    Affine2D m = LocalMatrix();
    // Each parent is put in front until the ancestor is met, whose own matrix stays out. An
    // ancestor that is never met lets the loop run past the root, which yields the world matrix.
    for (const Transform* p = Parent(); p && p != ancestor; p = p->Parent()) m = p->LocalMatrix().Then(m);
    return m;
}

Vector3 Transform::Position() const {
    const WorldPlacement& w = Placement();
    return {w.matrix.tx, w.matrix.ty, w.z};
}

void Transform::SetPosition(Vector3 p) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(p);
        return;
    }
    const Vector2 local = parent->InverseTransformPoint(p.XY());
    const float parentZ = parent->Position().z;
    // The matrix covers x and y only, so z is a plain difference: world z 5 under a parent at 2 is
    // stored as 3.
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

float Transform::Rotation() const { return Placement().rotation; }

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vector2 Transform::LossyScale() const { return Placement().scale; }

Vector2 Transform::TransformPoint(Vector2 local) const { return LocalToWorldMatrix().Apply(local); }
Vector2 Transform::InverseTransformPoint(Vector2 world) const { return LocalToWorldMatrix().Inverse().Apply(world); }
Vector2 Transform::TransformVector(Vector2 local) const { return LocalToWorldMatrix().ApplyLinear(local); }

Vector2 Transform::TransformDirection(Vector2 local) const {
    // Works from the summed rotation rather than the matrix, so scale, even a negative one, has no
    // effect on the result.
    const float rad = Rotation() * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

Vector2 Transform::InverseTransformDirection(Vector2 world) const {
    const float rad = -Rotation() * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * world.x - sn * world.y, sn * world.x + cs * world.y};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The world values must be read before the parent changes; afterwards they would be composed
    // with the new parent.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector2 scale = LossyScale();
    GetGameObject().SetParent(parent ? &parent->GetGameObject() : nullptr);
    if (!worldPositionStays) return;
    SetPosition(position);
    SetRotation(rotation);
    const Vector2 parentScale = parent ? parent->LossyScale() : Vector2{1, 1};
    // World scale 6 under a parent scale of 2 becomes 3. An axis the parent scales to 0 cannot be
    // divided out and takes the world scale as its local one.
    SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                   parentScale.y != 0 ? scale.y / parentScale.y : scale.y});
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Walks one name per round: "a/b" looks for child "a", then for "b" below it. The first child of
// that name wins, with no return to a later namesake if the rest fails. An empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->GetGameObject().Children())
            if (child->Name() == part) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, since the walk starts here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    const auto& siblings = GetGameObject().Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &GetGameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) { GetGameObject().MoveAmongSiblings(index); }

void Transform::SetAsLastSibling() {
    GetGameObject().MoveAmongSiblings(static_cast<int>(GetGameObject().Siblings().size()) - 1);
}

}  // namespace dh
