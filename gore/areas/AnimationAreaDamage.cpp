/*
 * Turns the recorded method into a call on the zombie, passing the state name to the methods that
 * take one. A value outside the enum matches no case and does nothing.
 */
#include "gore/areas/AnimationAreaDamage.h"

#include "gore/areas/IAnimationAreaZombie.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationAreaDamage::Reflect(RecordFields<AnimationAreaDamage>& r) {
    r.Field("state", &AnimationAreaDamage::state).Field("method", &AnimationAreaDamage::method);
}

void AnimationAreaDamage::PlayState(IAnimationAreaZombie& zombie) const {
    switch (method) {
    case MethodToPlay::AnimatorPlay: zombie.AnimatorPlay(state); break;
    case MethodToPlay::AnimatorPlayInMove: zombie.AnimatorPlayInMove(state); break;
    case MethodToPlay::AnimatorPlayStand: zombie.AnimatorPlayStand(state); break;
    case MethodToPlay::SwitchBreakLeg: zombie.SwitchBreakLeg(state); break;
    // The switch call takes no state name, so the state is played separately, after the zombie has
    // changed its way of moving.
    case MethodToPlay::SwitchMoveBreakLeg:
        zombie.SwitchMoveBreakLeg();
        zombie.AnimatorPlayStand(state);
        break;
    case MethodToPlay::SwitchMoveLame: zombie.SwitchMoveLame(); break;
    }
}

}  // namespace dh
