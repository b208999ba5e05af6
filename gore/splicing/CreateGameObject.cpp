/*
 * Places copies of an object at successive hit points, making each one when its slot is first
 * needed.
 */
#include "gore/splicing/CreateGameObject.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void CreateGameObject::Reflect(TypeBuilder<CreateGameObject>& t) {
    t.Field("obj", &CreateGameObject::obj).Field("max", &CreateGameObject::max);
}

void CreateGameObject::OnStartArea(AreaDamage&) {
    list.assign(static_cast<std::size_t>(std::max(max, 0)), Ref<GameObject>());
}

void CreateGameObject::Activation(AreaDamage& firingArea) {
    if (max <= 0 || !obj) return;
    // `max` may have grown since the area started; resizing keeps the copies already made.
    if (list.size() < static_cast<std::size_t>(max)) list.resize(static_cast<std::size_t>(max));
    // With `max` 5, the sixth firing returns to slot 0 and moves the oldest copy.
    if (current >= max || current < 0) current = 0;
    Ref<GameObject>& slot = list[static_cast<std::size_t>(current)];
    if (!slot) {
        slot.Reset(dh::Instantiate(*obj));
        slot->SetActive(true);
    }
    const Vector3 at = slot->GetTransform().Position();
    slot->GetTransform().SetPosition({firingArea.positionHit.x, firingArea.positionHit.y, at.z});
    // A reused copy may have been switched off since its last placement.
    slot->SetActive(true);
    ++current;
    InvokeListener();
}

}  // namespace dh
