#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Places copies of one decal in a ring of `max`, the oldest making way for the newest.
class Decals : public Behaviour {
public:
    static void Reflect(TypeBuilder<Decals>& t);

    std::int32_t max = 5;
    Ref<GameObject> decal;
    std::vector<Ref<GameObject>> decals;
    std::int32_t current = 0;

    GameObject* AddDecal(Vector2 position);

protected:
    void Start() override;
};

}  // namespace dh
