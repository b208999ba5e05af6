#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/CharactersTypes.h"
#include "characters/Entity.h"
#include "characters/HitBullet.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "characters/WeaponCartridge.h"
#include "gore/areas/EventActivationArea.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A shootable body for the tests: it takes the hit on its health and areas and punches
// a hole into the part that was hit, and keeps a journal of what happened to it.
class TestEntity : public Entity {
public:
    std::vector<std::string> journal;
    std::vector<HitBullet> hits;
    const Material* holeMaterial = nullptr;
    int deaths = 0;

    void OnSwitchTriggers(bool value) override { journal.push_back(value ? "triggers on" : "triggers off"); }
    void OnHitBullet(const HitBullet& hit) override;
    void Death() override;

    void OnArea(AreaDamage& area) { journal.push_back("area " + area.areaName); }
    void OnSpriteDamage(DamageOfSprite& d) { journal.push_back("sprite " + d.idDamage); }
    void OnEvent(EventActivationArea&) { journal.push_back("event"); }
};

// The fixture body: a vest (through factor 0.5) in front of a chest (first factor 0.8)
// along the +x axis, a material-less muzzle box around the origin, a sector area on the
// chest whose components swap in a damaged sprite and switch the back area off.
class BodyFixture : public WorldFixture {
protected:
    void SetUp() override;

    // Fires one ray of `source` from the origin along +x the way a cartridge does.
    std::vector<HitBullet> Shoot(const WeaponSourceBullets& source, int maxHits = 5);

    PhysicsMaterial2D* vest = nullptr;
    PhysicsMaterial2D* flesh = nullptr;
    TestEntity* entity = nullptr;
    BoxCollider2D* vestCollider = nullptr;
    BoxCollider2D* chestCollider = nullptr;
    SpriteRenderer* chestRenderer = nullptr;
    AreaDamage* chestArea = nullptr;
    AreaDamage* backArea = nullptr;
    ListDamagesSprites damages;
    std::unique_ptr<Texture2D> chestTexture;
    std::unique_ptr<Sprite> chestSprite;
    Material holes{Shader::holesName};
    WeaponSourceBullets rifle;
};

}  // namespace dh::test
