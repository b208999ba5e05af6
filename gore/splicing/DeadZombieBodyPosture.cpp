/*
 * Poses the parts below an object from records matched by object name, either through a direct
 * TransformBody call or at start, when one of the object's postures is drawn at random and all of
 * them are then destroyed.
 */
#include "gore/splicing/DeadZombieBodyPosture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void DeadZombieBodyPosture::Reflect(TypeBuilder<DeadZombieBodyPosture>& t) {
    t.Field("action", &DeadZombieBodyPosture::action)
        .Field("positions", &DeadZombieBodyPosture::positions)
        .Field("selectRandom", &DeadZombieBodyPosture::selectRandom);
}

void DeadZombieBodyPosture::Start() {
    if (!selectRandom) return;
    // The list includes this posture too, so it can be drawn itself, and so can a neighbour whose
    // selectRandom is off.
    neighbors = GetGameObject().GetComponents<DeadZombieBodyPosture>();
    if (neighbors.empty()) return;
    const int chosen = Random::Range(0, static_cast<int>(neighbors.size()));
    neighbors[static_cast<std::size_t>(chosen)]->TransformBody();
    // The others may still start this frame; cleared, they leave the chosen pose alone.
    for (DeadZombieBodyPosture* posture : neighbors) {
        posture->selectRandom = false;
        dh::Destroy(posture);
    }
}

void DeadZombieBodyPosture::TransformBody() {
    childrens = GetGameObject().GetComponentsInChildren<Transform>(true);
    for (Transform* child : childrens) {
        const std::string& name = child->GetGameObject().Name();
        for (const TransformBodyPosture& posture : positions) {
            if (posture.name != name) continue;
            // A record packs a flat pose: x and y are the local position, z is the rotation. The
            // first record with the name wins.
            child->SetLocalPosition({posture.transform.x, posture.transform.y, 0.0f});
            child->SetLocalRotation(posture.transform.z);
            break;
        }
    }
}

}  // namespace dh
