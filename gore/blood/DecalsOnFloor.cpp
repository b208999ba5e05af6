/*
 * Looks up a template by type name and places it through a ring that the types share, so a run of
 * one type can push out decals of another. Start sizes the ring and hides the templates.
 */
#include "gore/blood/DecalsOnFloor.h"

#include <algorithm>

#include "gore/blood/RingPlacement.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void DecalsOnFloor::TypeDecal::Reflect(RecordFields<TypeDecal>& r) {
    r.Field("type", &TypeDecal::type).Field("decal", &TypeDecal::decal);
}

void DecalsOnFloor::Reflect(TypeBuilder<DecalsOnFloor>& t) {
    t.Field("max", &DecalsOnFloor::max).Field("list", &DecalsOnFloor::list);
}

void DecalsOnFloor::Start() {
    decals.assign(static_cast<std::size_t>(std::max(max, 0)), Ref<GameObject>());
    for (const TypeDecal& entry : list)
        if (entry.decal) entry.decal->SetActive(false);
}

GameObject* DecalsOnFloor::AddDecal(Vector2 position, const std::string& type) {
    for (const TypeDecal& entry : list) {
        // The first entry with the type decides, even when its decal is missing; later duplicates
        // are not tried.
        if (entry.type != type) continue;
        if (!entry.decal) return nullptr;
        return PlaceInRing(decals, current, *entry.decal, &GetTransform(), position);
    }
    return nullptr;
}

}  // namespace dh
