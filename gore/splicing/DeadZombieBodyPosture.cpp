#include "gore/splicing/DeadZombieBodyPosture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

void DeadZombieBodyPosture::Reflect(TypeBuilder<DeadZombieBodyPosture>& t) {
    t.Field("action", &DeadZombieBodyPosture::action)
        .Field("positions", &DeadZombieBodyPosture::positions)
        .Field("selectRandom", &DeadZombieBodyPosture::selectRandom);
}

void DeadZombieBodyPosture::Start() {
    if (!selectRandom) return;
    neighbors = GetGameObject().GetComponents<DeadZombieBodyPosture>();
    if (neighbors.empty()) return;
    DeadZombieBodyPosture* chosen = neighbors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(neighbors.size())))];
    chosen->TransformBody();
    // The others start later in this frame; with their object's postures gone they do nothing.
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
            child->SetLocalPosition({posture.transform.x, posture.transform.y, 0.0f});
            child->SetLocalRotation(posture.transform.z);
            break;
        }
    }
}

}  // namespace dh
