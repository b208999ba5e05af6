/*
 * Start fixes the number of ring slots, treating a negative `max` as 0, and hides the template;
 * AddDecal then passes both to PlaceInRing with the running position.
 */
#include "gore/blood/Decals.h"

#include <algorithm>

#include "gore/blood/RingPlacement.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void Decals::Reflect(TypeBuilder<Decals>& t) { t.Field("max", &Decals::max).Field("decal", &Decals::decal); }

void Decals::Start() {
    decals.assign(static_cast<std::size_t>(std::max(max, 0)), Ref<GameObject>());
    if (decal) decal->SetActive(false);
}

GameObject* Decals::AddDecal(Vector2 position) {
    if (!decal) return nullptr;
    return PlaceInRing(decals, current, *decal, &GetTransform(), position);
}

}  // namespace dh
