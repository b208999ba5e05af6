#pragma once

#include <cstdint>
#include <vector>

#include "gore/blood/Blood.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Launches copies of one drop in a ring of `max`; the last one made is `main`.
class SplatterBlood : public Behaviour {
public:
    static Ref<SplatterBlood>& Main();

    static void Reflect(TypeBuilder<SplatterBlood>& t);

    std::int32_t max = 5;
    Ref<Blood> drops;
    std::vector<Ref<GameObject>> listDrops;
    std::int32_t current = 0;

    Blood* Add(Vector2 position, float floor, float speed, float angle);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace dh
