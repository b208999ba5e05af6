/*
 * Runs practice bodies through standing, falling and removal, with the lists and the kill count
 * kept per world. Start freezes the parts, takes a standing slot and registers the dummy for
 * shots. Death, which PlayerStrike calls for a kick, frees the parts and moves the dummy from the
 * standing slots to the ragdoll ring. OnDestroy undoes both registrations, whether or not the
 * dummy fell.
 */
#include "characters/TestDummy.h"

#include <algorithm>
#include <cmath>

#include "characters/CorpseRing.h"
#include "characters/HitBullet.h"
#include "characters/ShotTargetRegistry.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The dummies of one running world.
struct Dummies {
    int kills = 0;
    CorpseRing<TestDummy> ragdolls{4};
    // Two fixed slots, empty at first; Start fills them and ForgetStanding empties them.
    std::vector<Ref<TestDummy>> entities = std::vector<Ref<TestDummy>>(2);
};

Dummies& State() { return WorldState<Dummies>(); }

}  // namespace

int TestDummy::kills() { return State().kills; }

const std::vector<Ref<TestDummy>>& TestDummy::entities() { return State().entities; }

const std::vector<Ref<TestDummy>>& TestDummy::ragdolls() { return State().ragdolls.Slots(); }

int TestDummy::maxRagdolls() { return State().ragdolls.Size(); }

void TestDummy::SetMaxRagdolls(int value) { State().ragdolls.Resize(value); }

void TestDummy::Reflect(TypeBuilder<TestDummy>& t) {
    static_cast<void>(t);  // its scene data is the entity's
}

void TestDummy::Start() {
    if (DamageSetting::IsOn() && materialHolesSkin && SpriteHoles::testedNameShader.empty())
        SpriteHoles::TestMaterial(materialHolesSkin.Get());
    for (const Ref<Rigidbody2D>& body : rigidbodies)
        if (body) body->SetKinematic(true);
    std::vector<Ref<TestDummy>>& standing = State().entities;
    const auto free = std::find_if(standing.begin(), standing.end(), [](const Ref<TestDummy>& d) { return !d; });
    // With both slots taken the dummy stays unlisted: PlayerStrike passes it over, while shots can
    // still find it through the registry.
    if (free != standing.end()) *free = this;
    // Shots reach dummies the way they reach zombies.
    ShotTargetRegistry::AddEntityTriggers(*this);
}

void TestDummy::OnDestroy() {
    ShotTargetRegistry::RemoveEntityTriggers(*this);
    ForgetStanding();
}

bool TestDummy::TakeHit(const HitBullet&, const Collider2D& contact) {
    return contact.GetGameObject().CompareTag(GetGameObject().Tag());
}

void TestDummy::PushParts(const HitBullet& hit, Vector2 point, int found) {
    const WeaponCartridge* cartridge = hit.cartridge.Get();
    const float impulse = cartridge ? cartridge->sourceBullets.impulse : hit.cartridgeRay.impulse;
    // Pushes against the surface normal, shared among the parts found, so found must be above 0.
    // An impulse of 6 at scaleDamage 0.5 over 3 parts gives each a force of 1.
    force = hit.raycastHit.normal * -(hit.scaleDamage * impulse) / static_cast<float>(found);
    const auto holds = [this](const GameObject& object) {
        return std::any_of(colldersHit.begin(), colldersHit.end(),
                           [&object](const Collider2D* c) { return &c->GetGameObject() == &object; });
    };
    // Only bodies whose own object carries one of the hit colliders are pushed.
    for (const Ref<Rigidbody2D>& part : rigidbodies)
        if (part && holds(part->GetGameObject())) part->AddForceAtPosition(force, point, ForceMode2D::Force);
}

void TestDummy::ForgetStanding() {
    for (Ref<TestDummy>& d : State().entities)
        if (d.Get() == this) d.Reset();
}

void TestDummy::Death() {
    // Keeps a dead dummy from entering the ring and the kill count again.
    if (isDead) return;
    Entity::Death();
    for (const Ref<Rigidbody2D>& body : rigidbodies)
        if (body) body->SetKinematic(false);
    Dummies& state = State();
    state.ragdolls.Push(*this);
    // Frees the slot, so that the next dummy to start can be reached by a kick.
    ForgetStanding();
    ++state.kills;
}

bool TestDummy::PlayerStrike(const Transform& player, int hits) {
    int struck = 0;
    const float x = player.Position().x;
    // Walks a copy, because Death empties slots of the list itself. Dummies fall in slot order,
    // not nearest first: with hits at 1 and both in reach, the first slot's falls. With hits at 0
    // none does and the result is false.
    for (const Ref<TestDummy>& entry : std::vector<Ref<TestDummy>>(entities())) {
        if (struck >= hits) break;
        TestDummy* dummy = entry.Get();
        if (!dummy || dummy->isDead) continue;
        // Only the distance along x counts, and one exactly at the limit is out of reach.
        if (std::fabs(dummy->GetTransform().Position().x - x) >= ZombieInHome::distStrikePlayer) continue;
        dummy->Death();
        ++struck;
    }
    return struck > 0;
}

}  // namespace dh
