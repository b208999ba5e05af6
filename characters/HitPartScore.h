#pragma once

#include <string_view>

namespace dh {

class GameObject;

// What one bullet contact on a body part pays before the zombie's budget and the corpse
// factor: the head and the torso pay more than the limbs, living or released.
struct HitPartScore {
    float money = 0.0f;
    float score = 0.0f;

    // `scaleScoresBullet` is the cartridge's share of one shot; a pellet counts double.
    static HitPartScore Of(const GameObject& objectHit, float scaleScoresBullet);
};

}  // namespace dh
