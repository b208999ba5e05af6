#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

// One ragdoll part: its rigid body is simulated on a shared floor line while its renderer
// is drawn at the zombie's real height, `slideRagdoll` above the body.
struct RigidbodyRender {
    static Ref<HingeJoint2D> hingle;  // scratch of Enable
    // A released part's renderer, which carries the part's colliders, takes this suffix.
    static constexpr std::string_view releasedSuffix = ".spr";

    // The part's own name, with or without the suffix of a released part.
    static std::string_view PartName(std::string_view objectName);

    Ref<Rigidbody2D> body;
    Ref<Transform> render;
    Ref<SpriteRenderer> spriteRender;
    Ref<Transform> zombie;
    float floorPosition = 0.0f;
    Vector3 slideRagdoll{};
    std::vector<Ref<Collider2D>> collidersBody;

    RigidbodyRender() = default;
    RigidbodyRender(Rigidbody2D& partBody, SpriteRenderer& partRender, Transform& zombieRoot, float floor);

    // Turns the part into a free ragdoll part under the given parents.
    void Enable(Transform* renderParent, Transform* bodyParent);
    // The body stops being simulated and its colliders are switched off.
    void Disable();
    // While the body is simulated its renderer follows it.
    void Follow();
};

}  // namespace dh
