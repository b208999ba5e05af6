#pragma once

#include <string_view>

#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace dh {

// Position, rotation and scale of a game object relative to its parent. Rotation is
// about the view axis in degrees; z orders depth only and adds up through parents.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    // Setting what a transform already has, to the bit, leaves what lies below untouched.
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 LossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // Directions turn with the rotation and keep their length.
    Vector2 TransformDirection(Vector2 local) const;
    Vector2 InverseTransformDirection(Vector2 world) const;
    // Vectors also take the scale, as points do, without the translation.
    Vector2 TransformVector(Vector2 local) const;
    Vector2 Right() const { return TransformDirection({1, 0}); }
    Vector2 Up() const { return TransformDirection({0, 1}); }

    void Translate(Vector2 delta) { SetPosition(Position() + Vector3(delta)); }
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }

    Transform* Parent() const { return parentTransform; }
    // Parents above this one: 0 for a root.
    int Depth() const { return Placement().depth; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Order among the siblings, which is also the drawing order of UI.
    int SiblingIndex() const;

    // Local -> parent space, local -> world, and local -> the space of `ancestor` (the
    // world when it is null or not an ancestor).
    Affine2D LocalMatrix() const;
    Affine2D LocalToWorldMatrix() const { return Placement().matrix; }
    Affine2D MatrixRelativeTo(const Transform* ancestor) const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;

    // Where the transform lies in the world, composed from the root down: the parent's
    // placement, then the local one.
    struct WorldPlacement {
        Affine2D matrix;
        float z = 0.0f;
        float rotation = 0.0f;
        Vector2 scale{1, 1};
        int depth = 0;
    };

    const WorldPlacement& Placement() const {
        if (placementStale) PlaceInWorld();
        return placement;
    }
    void PlaceInWorld() const;
    // A change here moves everything below too. A stale transform has only stale
    // children, so the walk stops at one that is stale already.
    void Moved() {
        if (!placementStale) MarkStale();
    }
    void MarkStale();

    // The parent object's transform, set with the object's parent.
    Transform* parentTransform = nullptr;
    Vector3 localPosition{};
    float localRotation = 0.0f;
    Vector2 localScale{1, 1};
    // Cosine and sine of the local rotation, made again only when the rotation's bits
    // change: most transforms keep their turn while they move, and frames read them often.
    mutable float turnDegrees = 0.0f;
    mutable float turnCos = 1.0f;
    mutable float turnSin = 0.0f;
    mutable WorldPlacement placement;
    mutable bool placementStale = true;
};

}  // namespace dh
