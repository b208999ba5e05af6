#pragma once

#include <string>

namespace dh {

// What an area's animation record may ask of the zombie body that owns it; the body
// implements it.
class IAnimationAreaZombie {
public:
    virtual ~IAnimationAreaZombie() = default;

    virtual void AnimatorPlay(const std::string& state) = 0;
    virtual void AnimatorPlayInMove(const std::string& state) = 0;
    virtual void AnimatorPlayStand(const std::string& state) = 0;
    virtual void SwitchBreakLeg(const std::string& state) = 0;
    virtual void SwitchMoveBreakLeg() = 0;
    virtual void SwitchMoveLame() = 0;
};

}  // namespace dh
