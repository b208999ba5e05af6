/*
 * Couples a physics body to the transform that draws it, a fixed height apart. Enable moves the
 * body to the drawn pose less that height, starts the simulation and reparents both. Follow then
 * copies the body's pose back with the height added, until Disable stops the simulation.
 */
#include "gore/splicing/RigidbodyRender.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

Ref<HingeJoint2D> RigidbodyRender::hingle;

RigidbodyRender::RigidbodyRender(Rigidbody2D& partBody, SpriteRenderer& partRender, Transform& zombieRoot, float floor)
    : floorPosition(floor) {
    body.Reset(&partBody);
    spriteRender.Reset(&partRender);
    render.Reset(&partRender.GetTransform());
    zombie.Reset(&zombieRoot);
    // With the root at y 3 and the floor at 1 the offset is 2, so a part drawn at y 5 is simulated
    // at y 3.
    slideRagdoll = {0.0f, zombieRoot.Position().y - floorPosition, 0.0f};
    for (Collider2D* collider : partBody.GetGameObject().GetComponents<Collider2D>())
        collidersBody.emplace_back(collider);
}

// Strips one suffix at most. The result views the caller's characters and must not outlive them.
std::string_view RigidbodyRender::PartName(std::string_view objectName) {
    if (objectName.ends_with(releasedSuffix)) objectName.remove_suffix(releasedSuffix.size());
    return objectName;
}

void RigidbodyRender::Enable(Transform* renderParent, Transform* bodyParent) {
    Rigidbody2D* part = body.Get();
    Transform* renderTransform = render.Get();
    if (!part || !renderTransform) return;
    // Measured again because the root may have moved since construction; without a root the last
    // offset stays.
    if (const Transform* root = zombie.Get()) slideRagdoll.y = root->Position().y - floorPosition;

    GameObject& bodyObject = part->GetGameObject();
    // A part already simulated skips this, so a repeated call neither snaps it back to the
    // renderer nor lengthens the names.
    if (!part->IsSimulated()) {
        for (const Ref<Collider2D>& collider : collidersBody)
            if (collider) collider->SetEnabled(true);
        const std::string zombieName = zombie ? zombie->GetGameObject().Name() : std::string();
        bodyObject.SetName(zombieName + ".body." + bodyObject.Name());
        GameObject& renderObject = renderTransform->GetGameObject();
        renderObject.SetName(renderObject.Name() + std::string(releasedSuffix));
        const Vector3 at = renderTransform->Position() - slideRagdoll;
        part->GetTransform().SetPosition(at);
        part->GetTransform().SetRotation(renderTransform->Rotation());
        part->SetPosition(at.XY());
        part->SetRotation(renderTransform->Rotation());
    }
    part->SetSimulated(true);
    part->GetTransform().SetParent(bodyParent);
    renderTransform->SetParent(renderParent);

    hingle.Reset(bodyObject.GetComponent<HingeJoint2D>());
    if (!hingle) {
        // A part without a hinge keeps its spin only up to 45 degrees per second either way.
        part->SetAngularVelocity(Mathf::Clamp(part->AngularVelocity(), -45.0f, 45.0f));
    } else if (std::fabs(Mathf::DeltaAngle(part->GetTransform().Rotation(), 180.0f)) < 40.0f) {
        if (const Rigidbody2D* connected = hingle->ConnectedBody()) {
            const float turned = connected->GetTransform().Rotation() + 45.0f;
            part->GetTransform().SetRotation(turned);
            part->SetRotation(turned);
        }
    }
    hingle.Reset(nullptr);
}

void RigidbodyRender::Disable() {
    if (Rigidbody2D* part = body.Get()) part->SetSimulated(false);
    for (const Ref<Collider2D>& collider : collidersBody)
        if (collider) collider->SetEnabled(false);
}

void RigidbodyRender::Follow() {
    const Rigidbody2D* part = body.Get();
    Transform* renderTransform = render.Get();
    if (!part || !renderTransform || !part->IsSimulated()) return;
    const Vector2 at = part->Position() + slideRagdoll.XY();
    // The renderer keeps its own z, since the body only supplies x and y.
    renderTransform->SetPosition({at.x, at.y, renderTransform->Position().z});
    renderTransform->SetRotation(part->Rotation());
}

}  // namespace dh
