/*
 * Fills a caller's ring lazily, one copy per visit to an empty slot, then keeps moving the same
 * objects.
 */
#include "gore/blood/RingPlacement.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

GameObject* PlaceInRing(std::vector<Ref<GameObject>>& ring, int& current, const GameObject& original, Transform* under,
                        Vector2 position) {
    if (ring.empty()) return nullptr;
    // The caller owns the index, so a value outside the ring restarts at 0.
    if (current < 0 || current >= static_cast<int>(ring.size())) current = 0;
    Ref<GameObject>& slot = ring[static_cast<std::size_t>(current)];
    if (!slot) slot = dh::Instantiate(original, under);
    GameObject* placed = slot.Get();
    // Only x and y are given; the object keeps its depth.
    const float z = placed->GetTransform().Position().z;
    placed->GetTransform().SetPosition({position.x, position.y, z});
    placed->SetActive(true);
    current = (current + 1) % static_cast<int>(ring.size());
    return placed;
}

}  // namespace dh
