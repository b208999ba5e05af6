#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

// Puts the slot `current` of `ring` at `position` under `under`, reusing the slot's object or
// copying `original` into it, and moves the ring on, wrapping at its size.
GameObject* PlaceInRing(std::vector<Ref<GameObject>>& ring, int& current, const GameObject& original, Transform* under,
                        Vector2 position);

}  // namespace dh
