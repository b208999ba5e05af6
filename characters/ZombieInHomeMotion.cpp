/*
 * Turns requests from the behaviour, area reactions and clip events into animator parameters and
 * states. Most calls do nothing once the body is dead, since Death destroys the animator. Losing
 * the legs swaps the controller for good, and modeMove records that for IsStand and the scoring of
 * leg hits.
 */
#include "characters/IZombieListener.h"
#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/physics/HingeJoint2D.h"

// Movement and animation, called by the behaviour, the damage areas' reactions and the
// events in the zombie's clips.

namespace dh {

void ZombieInHome::StartMove(float speed) { speedMove = speed; }

void ZombieInHome::SetScaleSpeed(float value) {
    scaleSpeedMove = Mathf::FloorTo(value, 2);
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetFloat("speedMove", scaleSpeedMove);
}

// Closes half to all of the gap to 1.6: from 1.0 the new scale lies between 1.3 and 1.6.
void ZombieInHome::AddScaleSpeed() { SetScaleSpeed(Mathf::Lerp(scaleSpeedMove, 1.6f, Random::Range(0.5f, 1.0f))); }

void ZombieInHome::Stand() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("move", false);
}

void ZombieInHome::SwitchMoveLame() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("lame", true);
}

void ZombieInHome::SwitchMoveBreakLeg() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("breakLeg", true);
}

void ZombieInHome::SwitchBreakLeg(const std::string& state) {
    // The switch happens once, so a second leg reaction neither restarts the state nor tells the
    // listener again.
    if (isDead || modeMove == ModeMove::StandBreakLeg) return;
    if (Animator* machine = animator.Get()) {
        machine->SetController(controllerBreakLegs.Get());
        // The new controller does not know the pace set on the old one, so it is handed over
        // before the state plays.
        machine->SetFloat("speedMove", scaleSpeedMove);
        machine->Play(state, 0, 0.0f);
    }
    modeMove = ModeMove::StandBreakLeg;
    if (IZombieListener* listener = eventListener.Get()) listener->OnSwitchStandBreakLeg(*this);
}

// On broken legs this always holds; otherwise the torso must be within 0.5 of its starting local
// position.
bool ZombieInHome::IsStand() const {
    if (modeMove == ModeMove::StandBreakLeg) return true;
    const Transform* torso = body.Get();
    return torso && (torso->LocalPosition() - startPositionBody).Length() < 0.5f;
}

void ZombieInHome::AnimatorPlay(const std::string& state) {
    if (isDead) return;
    Animator* machine = animator.Get();
    if (!machine) return;
    const AnimatorStateInfo current = machine->GetCurrentAnimatorStateInfo();
    // A state already playing restarts only past its half: at 0.3 the request is dropped, at 0.7
    // it starts over.
    if (current.IsName(state) && current.normalizedTime <= 0.5f) return;
    machine->Play(state);
}

void ZombieInHome::AnimatorPlayStand(const std::string& state) {
    if (IsStand()) AnimatorPlay(state);
}

// A zombie halted in a move state plays at once, without AnimatorPlay's half-way test. Otherwise a
// barricade must exist and the body must stand.
void ZombieInHome::AnimatorPlayInMove(const std::string& state) {
    Animator* machine = animator.Get();
    if (speedMove <= 0.0f && !isDead && machine && machine->GetCurrentAnimatorStateInfo().IsTag("move")) {
        machine->Play(state);
        return;
    }
    if (ZombieTargets::barricade && IsStand()) AnimatorPlay(state);
}

void ZombieInHome::AnimatorCrossFade(const std::string& state) {
    if (isDead) return;
    Animator* machine = animator.Get();
    if (!machine || machine->GetCurrentAnimatorStateInfo().IsName(state)) return;
    machine->CrossFade(state, 0.2f);
}

void ZombieInHome::AttackStrike() {
    if (entityBehaviour) entityBehaviour->OnAttack();
}

void ZombieInHome::PlayerEventEath() {
    if (IZombieTarget* player = ZombieTargets::player.Get()) player->ZombieBeginEath();
}

void ZombieInHome::DamageFromArea(int damage) { health = HealthDamage(static_cast<float>(damage), health); }

// Kills the body even when the joint is null. Limits of -10 and 20 widen to at least -40 and 35,
// and are left as they were if either would pass the bounds tested below.
void ZombieInHome::BreakHingeJoint(HingeJoint2D* joint) {
    Death();
    if (!joint) return;
    JointAngleLimits2D limits = joint->Limits();
    const float lower = limits.min - static_cast<float>(Random::Range(30, 40));
    const float upper = limits.max + static_cast<float>(Random::Range(15, 40));
    if (lower > -360.0f && upper < 540.0f) {
        limits.min = lower;
        limits.max = upper;
        joint->SetLimits(limits);
    }
}

}  // namespace dh
