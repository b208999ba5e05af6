#include "characters/TestDummy.h"

#include <algorithm>
#include <cmath>

#include "characters/HitBullet.h"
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

int TestDummy::kills = 0;
CorpseRing<TestDummy> TestDummy::corpses(4);
std::vector<Ref<TestDummy>> TestDummy::entities(2);

void TestDummy::ResetStatics() {
    kills = 0;
    corpses.Resize(4);
    entities.assign(2, Ref<TestDummy>());
}

void TestDummy::Reflect(TypeBuilder<TestDummy>& t) {
    t.Field("materialHolesSkin", &TestDummy::materialHolesSkin)
        .Field("spritesRigidbodies", &TestDummy::spritesRigidbodies)
        .Field("rigidbodies", &TestDummy::rigidbodies);
}

bool TestDummy::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

void TestDummy::Start() {
    if (DamageSetting::IsOn() && materialHolesSkin && SpriteHoles::testedNameShader.empty())
        SpriteHoles::TestMaterial(materialHolesSkin.Get());
    for (const Ref<Rigidbody2D>& body : rigidbodies)
        if (body) body->SetKinematic(true);
    const auto free = std::find_if(entities.begin(), entities.end(), [](const Ref<TestDummy>& d) { return !d; });
    if (free != entities.end()) *free = this;
    // Shots reach dummies the way they reach zombies.
    WeaponCartridge::AddEntityTriggers(*this);
}

void TestDummy::OnDestroy() {
    WeaponCartridge::RemoveEntityTriggers(*this);
    for (Ref<TestDummy>& d : entities)
        if (d.Get() == this) d.Reset();
}

void TestDummy::OnHitBullet(const HitBullet& hit) {
    const Collider2D* contact = hit.collider.Get();
    if (!contact) return;
    const bool counts = contact->GetGameObject().CompareTag(GetGameObject().Tag());
    const Vector2 point = hit.raycastHit.point;
    colldersHit = Physics2D::OverlapCircleAll(point, 0.2f, hit.cartridgeRay.layerBodies);
    const auto holds = [this](const GameObject& object) {
        return std::any_of(colldersHit.begin(), colldersHit.end(),
                           [&object](const Collider2D* c) { return &c->GetGameObject() == &object; });
    };
    if (counts && DamageSetting::IsOn())
        for (const Ref<SpriteRenderer>& r : spritesRigidbodies)
            if (r && holds(r->GetGameObject())) SpriteHoles::AddHole(*r, point, materialHolesSkin.Get());
    if (!colldersHit.empty()) {
        const WeaponCartridge* cartridge = hit.cartridge.Get();
        const float impulse = cartridge ? cartridge->sourceBullets.impulse : hit.cartridgeRay.impulse;
        force = hit.raycastHit.normal * -(hit.scaleDamage * impulse) / static_cast<float>(colldersHit.size());
        for (const Ref<Rigidbody2D>& body : rigidbodies)
            if (body && holds(body->GetGameObject())) body->AddForceAtPosition(force, point, ForceMode2D::Force);
    }
    colldersHit.clear();
}

void TestDummy::Death() {
    if (isDead) return;
    Entity::Death();
    for (const Ref<Rigidbody2D>& body : rigidbodies)
        if (body) body->SetKinematic(false);
    corpses.Push(*this);
    for (Ref<TestDummy>& d : entities)
        if (d.Get() == this) d.Reset();
    ++kills;
}

bool TestDummy::PlayerStrike(const Transform& player, int hits) {
    int struck = 0;
    const float x = player.Position().x;
    for (const Ref<TestDummy>& entry : std::vector<Ref<TestDummy>>(entities)) {
        if (struck >= hits) break;
        TestDummy* dummy = entry.Get();
        if (!dummy || dummy->isDead) continue;
        if (std::fabs(dummy->GetTransform().Position().x - x) >= ZombieInHome::distStrikePlayer) continue;
        dummy->Death();
        ++struck;
    }
    return struck > 0;
}

}  // namespace dh
