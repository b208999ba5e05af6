/*
 * Decides what a walking zombie does next. Each frame takes a snapshot of the animator's state,
 * moves the body, then picks a new state by the distance to the barricade or, when there is none,
 * to the living player. OnAttack and OnDeath judge by the distances the updates left in
 * distBarricade and distPlayer. A state started during a frame shows in the snapshot only after
 * the next RefreshState.
 */
#include "characters/ZombieBehaviour.h"

#include <cmath>

#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

namespace {

// The states and tags the decisions test every frame, hashed once.
struct Names {
    const char* name;
    int hash;
    explicit Names(const char* n) : name(n), hash(Animator::StringToHash(n)) {}
};

// These literals must match the controller's state and tag names exactly, as both Play and the
// hash tests depend on them.
const Names& Strike() {
    static const Names n("Удар");
    return n;
}
const Names& Run() {
    static const Names n("Бег");
    return n;
}
const Names& RunStrike() {
    static const Names n("УдарРазбег");
    return n;
}
const Names& FastWalk() {
    static const Names n("ИдтиБыстро");
    return n;
}
const Names& WalkState() {
    static const Names n("Идти");
    return n;
}
const Names& TagStand() {
    static const Names n("stand");
    return n;
}
const Names& TagMove() {
    static const Names n("move");
    return n;
}
const Names& TagAttack() {
    static const Names n("attack");
    return n;
}

bool Is(const AnimatorStateInfo& s, const Names& n) { return s.shortNameHash == n.hash || s.fullPathHash == n.hash; }
bool Tagged(const AnimatorStateInfo& s, const Names& n) { return s.tagHash == n.hash; }

}  // namespace

void ZombieBehaviour::RefreshState() {
    if (const Animator* machine = zombie->animator.Get()) stateAnimator = machine->GetCurrentAnimatorStateInfo();
}

void ZombieBehaviour::Walk(float lineFrom, float lineTo, float minHeight) {
    currentSpeed = {};
    if (zombie->speedMove == 0.0f) return;
    // The smaller value wins, so a long frame counts for no more than minDeltaTime and cannot
    // throw the body far ahead.
    const float dt = std::min(ZombieInHome::minDeltaTime, Time::deltaTime);
    Vector3 step{zombie->speedMove * stateAnimator.speed * stateAnimator.speedMultiplier * dt, 0.0f, 0.0f};
    Transform& node = zombie->GetTransform();
    const IZombieTarget* player = ZombieTargets::player.Get();
    if (player && !ZombieTargets::barricade) {
        const Vector3 at = player->TargetTransform().Position() - node.Position();
        distPlayer = {at.x, at.y};
        // With the player 3 to the left and 4 higher the sine is 0.8, so a step of -0.05 in x
        // climbs 0.04.
        if (distPlayer.x > lineFrom && distPlayer.x < lineTo && step.x < 0.0f && std::fabs(distPlayer.y) > minHeight)
            step.y = std::sin(std::atan2(distPlayer.y, distPlayer.x)) * std::fabs(step.x);
    }
    currentSpeed = step;
    node.SetPosition(node.Position() + step);
}

void ZombieBehaviour::OnUpdate() {
    if (zombie->isDead) return;
    RefreshState();
    Walk(-12.0f, 12.0f, 0.2f);
    if (ZombieTargets::barricade) {
        DecideAtBarricade();
        return;
    }
    if (IZombieTarget* player = ZombieTargets::LivingPlayer()) DecideByPlayer(*player);
}

void ZombieBehaviour::PlayFromStart(const char* state) {
    // Time 0 restarts a state that is already playing, so one strike can follow another.
    if (Animator* machine = zombie->animator.Get()) machine->Play(state, 0, 0.0f);
}

void ZombieBehaviour::DecideAtBarricade() {
    Transform& node = zombie->GetTransform();
    const Transform& wall = ZombieTargets::barricade->BarricadeTransform();
    const Vector3 at = node.Position() - wall.Position();
    // Flooring to two decimals turns a gap of 0.007 into 0, which the exact comparison below
    // relies on.
    distBarricade = {Mathf::FloorTo(at.x, 2), at.y};
    if (distBarricade.x < 0.0f) {
        // A body beyond the wall is set back onto the wall's x; adding the measured y difference
        // to the wall's y keeps the body at its own height.
        const Vector3 back = wall.Position();
        node.SetPosition({back.x, back.y + distBarricade.y, node.Position().z});
        distBarricade.x = 0.0f;
    }
    if (distBarricade.x != 0.0f) return;
    if (Tagged(stateAnimator, TagStand()) || Tagged(stateAnimator, TagMove()) || stateAnimator.normalizedTime >= 1.0f)
        PlayFromStart(Strike().name);
}

void ZombieBehaviour::DecideByPlayer(IZombieTarget& player) {
    Transform& node = zombie->GetTransform();
    Transform& target = player.TargetTransform();
    const float d = Mathf::FloorTo(std::fabs(target.Position().x - node.Position().x), 2);
    distPlayer = {d, target.Position().y - node.Position().y};
    const bool done = stateAnimator.normalizedTime >= 1.0f;
    const bool attack = Tagged(stateAnimator, TagAttack());
    // The first matching branch wins. At d = 3 exactly, a finished attack strikes again, while an
    // attack at 0.95 of its length goes back to walking.
    const bool move = Tagged(stateAnimator, TagMove());

    if (d < 3.0f && Is(stateAnimator, Run()) && strikeOnRun) {
        PlayFromStart(RunStrike().name);
        strikeOnRun = false;
        ++strikeCount;
    } else if (d < 2.5f && Is(stateAnimator, FastWalk())) {
        PlayFromStart(RunStrike().name);
    } else if (d < 2.5f && Is(stateAnimator, RunStrike()) && done) {
        PlayFromStart(Strike().name);
    } else if (d < 2.0f && (done || Tagged(stateAnimator, TagStand()) || move)) {
        PlayFromStart(Strike().name);
    } else if (d <= 3.0f && attack && done) {
        PlayFromStart(Strike().name);
    } else if (d > 3.0f && strikeCount >= 3 && attack && stateAnimator.normalizedTime >= 0.9f) {
        // Once strikeCount reaches 3, a player who gets beyond 3 is followed at a fast walk. This
        // test has to stand before the plain return to walking, which would match the same cases.
        zombie->SetScaleSpeed(1.0f);
        PlayFromStart(FastWalk().name);
    } else if (d >= 3.0f && attack && stateAnimator.normalizedTime >= 0.9f) {
        if (Animator* machine = zombie->animator.Get()) machine->CrossFade(WalkState().name, 0.1f);
        ++strikeCount;
    } else if (d < 10.0f && move && !zombie->IsInvoking("AddScaleSpeed")) {
        // The name must match the method registered in ZombieInHome::Reflect. The IsInvoking test
        // keeps one call pending instead of adding another each frame.
        zombie->Invoke("AddScaleSpeed", 3.0f);
    }

    // Keeps 1.75 between the two. With the player at 5 and a zombie walking left at 6, the zombie
    // is put at 6.75; a zombie not walking left stays put, and the player is moved to its left at
    // his own height.
    if (distPlayer.x < 1.75f) {
        if (zombie->speedMove < 0.0f) {
            const Vector3 at = target.Position();
            node.SetPosition({at.x + 1.75f, at.y, node.Position().z});
        } else {
            const Vector3 at = node.Position();
            target.SetPosition({at.x - 1.75f, at.y + distPlayer.y, target.Position().z});
        }
    }
}

void ZombieBehaviour::OnAttack() {
    if (zombie->isDead) return;
    // distBarricade starts at 100, so a zombie that has not yet measured a barricade cannot strike
    // it. A blow to the barricade does not reach the player as well.
    if (distBarricade.x <= 0.0f && ZombieTargets::barricade) {
        ZombieTargets::barricade->OnStrikeZombie(zombie->damageStrike);
        return;
    }
    IZombieTarget* player = ZombieTargets::LivingPlayer();
    if (!player || distPlayer.x > ZombieInHome::distStrikeZombie) return;
    player->StrikeZombie();
    if (player->IsDead()) OnPlayerKilled(*player);
}

void ZombieBehaviour::OnPlayerKilled(IZombieTarget& player) {
    const Vector3 at = player.TargetTransform().Position();
    Transform& node = zombie->GetTransform();
    node.SetPosition({at.x + 1.75f, at.y - 0.01f, node.Position().z});
    ZombieInHome::UpdateSortingOrder();
    for (const Ref<ZombieInHome>& entry : ZombieInHome::entities()) {
        ZombieInHome* other = entry.Get();
        if (!other || other->isDead) continue;
        // Pending calls go first, so a delayed speed-up cannot fire after the kill. The list
        // includes the killer, who now stands 1.75 away and so, if still in an attack, turns to
        // feeding.
        other->CancelInvoke();
        Animator* machine = other->animator.Get();
        if (!machine) continue;
        const float away = std::fabs(other->GetTransform().Position().x - at.x);
        if (Tagged(machine->GetCurrentAnimatorStateInfo(), TagAttack())) {
            machine->CrossFade(away <= 3.0f ? "Жрать" : WalkState().name, 0.1f);
        } else if (away >= 6.0f && Random::Range(0, 6) != 1) {
            // Of the zombies 6 or more away that are not attacking, about one in six carries on
            // instead of stopping.
            other->Stand();
        }
    }
}

bool ZombieBehaviour::OnPlayerStrike(const std::string& tag) {
    const IZombieTarget* player = ZombieTargets::player.Get();
    const Transform* torso = zombie->body.Get();
    if (!player || !torso || zombie->isDead || Time::time < timeMarkStrikePlayer) return false;
    if (std::fabs(torso->Position().x - player->TargetTransform().Position().x) > ZombieInHome::distStrikePlayer)
        return false;
    Animator* machine = zombie->animator.Get();
    if (!machine) return false;
    RefreshState();
    if (!tag.empty() && !stateAnimator.IsTag(tag)) return false;

    const char* reaction = "ПолучитьУдарПрисесть";
    // The null test matters: without it, a zombie with neither controller set would compare as
    // equal and react as if its legs were broken.
    if (machine->controller && machine->controller == zombie->controllerBreakLegs) reaction = "ПолучитьУдар";
    else if (Is(stateAnimator, Run()) || Is(stateAnimator, RunStrike())) reaction = "ПолучитьУдарСтоять";
    else if (zombie->IsStand() && zombie->speedMove != 0.0f && Random::Range(0, 5) != 1) reaction = "ПолучитьУдар";
    machine->Play(reaction, 0, Random::Range(0.0f, 0.0999f));
    machine->Update(Time::deltaTime);
    timeMarkStrikePlayer = Time::time + stateAnimator.length * 0.5f;
    return true;
}

void ZombieBehaviour::OnDeath() {
    // Within 1 of the barricade the body is pushed to the right, off the wall; elsewhere it
    // follows its walk, a speed of -3 giving an impulse of -1.5 on each part.
    const float push = std::fabs(distBarricade.x) <= 1.0f ? 2.0f : zombie->speedMove * 0.5f;
    for (const Ref<Rigidbody2D>& part : zombie->rigidbodies)
        if (part) part->AddForce({push, 0.0f}, ForceMode2D::Impulse);
}

}  // namespace dh
