/*
 * Builds a layered body and fires rays at it without a real weapon. SetUp places a vest and a
 * chest along the +x axis and connects the chest's areas, damaged sprite and event to the entity's
 * listeners. Shoot turns ray contacts into HitBullet objects and hands each to the entity that
 * owns it, whose OnHitBullet applies the damage to health and areas. The entity's hits, journal
 * and deaths are what a test then reads.
 */
#include "tests/support/TestBody.h"

#include "characters/ShotTargetRegistry.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace dh::test {

void TestEntity::OnHitBullet(const HitBullet& hit) {
    hits.push_back(hit);
    HealthDamage(hit.damage);
    HitTestArea(hit.raycastHit.point, hit.damage);
    // A hole needs a sprite to be punched into: in this fixture the chest has a SpriteRenderer and
    // the vest has none, so vest hits leave no hole.
    if (const Collider2D* c = hit.collider.Get())
        if (auto* renderer = c->GetGameObject().GetComponent<SpriteRenderer>())
            SpriteHoles::AddHole(*renderer, hit.raycastHit.point, holeMaterial);
}

void TestEntity::Death() {
    Entity::Death();
    ++deaths;
}

namespace {

// The asset store takes ownership, and the fixture keeps a plain pointer.
PhysicsMaterial2D* NamedMaterial(const std::string& name) {
    return static_cast<PhysicsMaterial2D*>(AssetStore::Add("physics/" + name, std::make_unique<PhysicsMaterial2D>()));
}

BoxCollider2D* Part(GameObject& body, const std::string& name, Vector2 at, PhysicsMaterial2D* material) {
    GameObject* o = GameObject::Create(name, &body.GetTransform());
    o->GetTransform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetTrigger(true);
    // The material is what makes a part count as hit, since Shoot passes over colliders without
    // one.
    box->SetSharedMaterial(material);
    return box;
}

}  // namespace

void BodyFixture::SetUp() {
    // Goes before the base SetUp, so that whatever it registers is in place when the statics are
    // reset there.
    RegisterCharactersTypes();
    WorldFixture::SetUp();
    vest = NamedMaterial("vest");
    flesh = NamedMaterial("flesh");
    rifle = WeaponSourceBullets(1, 2.0f, 120.0f);
    // The table refers to the materials by pointer, so they have to exist first. Each entry holds
    // the first factor and then the through factor: 1.0 and 0.5 for the vest, 0.8 and 1.0 for
    // flesh.
    rifle.damageMultiply = {{vest, 1.0f, 0.5f}, {flesh, 0.8f, 1.0f}};
    rifle.layerBodies = Physics2D::AllLayers;

    // Something around the muzzle that bullets pass without a hit: no material.
    GameObject::Create("Muzzle")->AddComponent<BoxCollider2D>()->SetSize({1, 1});

    GameObject* body = GameObject::Create("Body");
    // The body stays inactive until all its parts are wired, so its activation near the end finds
    // every field set.
    body->SetActive(false);
    entity = body->AddComponent<TestEntity>();
    entity->holeMaterial = &holes;
    vestCollider = Part(*body, "Vest", {2, 0}, vest);
    chestCollider = Part(*body, "Chest", {4, 0}, flesh);
    GameObject& chest = chestCollider->GetGameObject();

    chestTexture = std::make_unique<Texture2D>(100, 200);
    chestTexture->SetName("chest");
    // At 100 pixels per unit the 100 by 200 texture becomes 1 by 2 units, the size Part gives the
    // collider.
    chestSprite = std::make_unique<Sprite>(chestTexture.get(), Vector2{0.5f, 0.5f}, 100.0f);
    chestSprite->SetName("chest");
    chestRenderer = chest.AddComponent<SpriteRenderer>();
    chestRenderer->SetSprite(chestSprite.get());
    damages.spriteSource = chestSprite.get();
    damages.group = "chest";
    ParametersDamageSprites shot;
    shot.idDamage = "shot";
    shot.positionPixels = {10, 100};
    damages.damages = {shot};

    // The sector faces the shooter: 90..270 degrees, the left half of the chest.
    chestArea = chest.AddComponent<AreaDamage>();
    chestArea->areaName = "chest";
    chestArea->health = 0.3f;
    chestArea->radius = 0.6f;
    // The sector starts at 90 and spans 180, which gives the end at 270.
    chestArea->angle = 90;
    chestArea->limitAngle = 180;
    backArea = chest.AddComponent<AreaDamage>();
    backArea->areaName = "back";
    backArea->health = 100.0f;
    auto* sprite = chest.AddComponent<DamageOfSprite>();
    // The id has to match the entry in damages, the list this component takes its sprites from.
    sprite->idDamage = "shot";
    sprite->list = {Ref<SpriteRenderer>(chestRenderer)};
    sprite->sources = {Ref<ListDamagesSprites>(&damages)};
    auto* event = chest.AddComponent<EventActivationArea>();
    PersistentCall disableBack;
    disableBack.target = &chest;
    disableBack.method = "AreaDamage.Disable";
    // The argument has to equal backArea's areaName, since the call picks the area by that name.
    disableBack.arg = std::string("back");
    disableBack.fixedArg = true;
    event->activation.calls.push_back(disableBack);
    chestArea->listComps = {Ref<ComponentArea>(sprite), Ref<ComponentArea>(event)};
    chestArea->AddListener(AreaDamage::Listener::Of(*entity, &TestEntity::OnArea));
    chestArea->AddComponentListener(ComponentListener<DamageOfSprite>::Of(*entity, &TestEntity::OnSpriteDamage));
    chestArea->AddComponentListener(ComponentListener<EventActivationArea>::Of(*entity, &TestEntity::OnEvent));
    body->SetActive(true);

    struct Quiet : ILoadingScreen {
        void SetProgressText(const std::string&) override {}
    } loader;
    damages.OnStartLoad(loader);
    // Each step does part of the loading and returns true at the end, so looping here finishes it
    // before the first shot.
    while (!damages.OnStepLoad(loader)) {
    }
    ShotTargetRegistry::AddEntityTriggers(*entity);
}

// The triggers are switched on only around the shot, with the same token for both calls. A stopped
// bullet leaves the loop, not the method, so they are switched off on that path too.
std::vector<HitBullet> BodyFixture::Shoot(const WeaponSourceBullets& source, int maxHits) {
    constexpr int token = 77;
    ShotTargetRegistry::ActivateTriggers(token);
    const ShotBullet ray(maxHits, {0, 0}, 0.0f);
    std::vector<HitBullet> made;
    for (const RaycastHit2D& contact :
         Physics2D::RaycastAll(ray.rayPosition, ray.rayDirection, 20.0f, source.layerBodies)) {
        // The muzzle box is dropped here: it has no material, so it makes no hit and does not show
        // up in the result.
        if (!contact.collider || !contact.collider->SharedMaterial()) continue;
        made.emplace_back(nullptr, ray, nullptr, source, contact);
        // The owner takes the hit before StopBullet is asked, so the part that stops the bullet is
        // damaged as well.
        if (IWeaponCartridgeEntity* owner = made.back().entity.Get()) owner->OnHitBullet(made.back());
        if (made.back().StopBullet()) break;
    }
    ShotTargetRegistry::DeactivateTriggers(token);
    return made;
}

}  // namespace dh::test
