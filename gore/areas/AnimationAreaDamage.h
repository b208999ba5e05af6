#pragma once

#include <cstdint>
#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class IAnimationAreaZombie;

// An animation state played when an area whose event name is `state` fires, and how the
// zombie plays it.
struct AnimationAreaDamage {
    enum class MethodToPlay : std::int32_t {
        AnimatorPlay = 0,
        AnimatorPlayInMove = 1,
        AnimatorPlayStand = 2,
        SwitchBreakLeg = 3,
        SwitchMoveBreakLeg = 4,
        SwitchMoveLame = 5,
    };

    std::string state;
    MethodToPlay method = MethodToPlay::AnimatorPlay;

    void PlayState(IAnimationAreaZombie& zombie) const;

    static void Reflect(RecordFields<AnimationAreaDamage>& r);
};

}  // namespace dh
