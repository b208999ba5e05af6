/*
 * Checks that the hit-effects toggle on the options screen governs the blood pools and the drops
 * that a rifle shot throws off a crate. The rifle and the options screen point at the same
 * WeaponEffectsHits table, so saving the options changes what the next shot does. Order matters:
 * OpenOptions applies the stored choice, AwakeWeapon then readies the rifle under that choice, and
 * Shoot comes last.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "characters/ICartridgeWeapon.h"
#include "characters/WeaponCartridge.h"
#include "gore/blood/Blood.h"
#include "gore/blood/Meat.h"
#include "gore/blood/SourceOfBlood.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerPrefsFile.h"
#include "screens/options/SettingsGame.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponBulletLine.h"

namespace dh::test {
namespace {

// Where the shots come from: the origin, pointing along +x.
class Muzzle : public Behaviour, public ICartridgeWeapon {
public:
    int CurrentMagazine() const override { return 1; }
    Vector2 GetPositionBolt() const override { return {}; }
    float GetAngleBolt() const override { return 0.0f; }
    float ScaleAngleScatter() const override { return 1.0f; }
    AudioSource* WeaponAudioSource() const override { return nullptr; }
    void SetBulletHitCollider(Collider2D*) override {}
};

// The game's modules, an options screen whose blood effects are a rifle's hit-effect table,
// and a wooden crate in the rifle's line of fire that throws blood drops when hit.
class HitEffectsOptionTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterAllTypes();
        PhysicsMaterial2D::RegisterLoader();
        // The store takes ownership of the material, and wood only borrows it. The row and the
        // crate's collider share this one pointer, which ties a hit on the crate to the row.
        auto* wood = static_cast<PhysicsMaterial2D*>(
            AssetStore::Add("physics/wood", std::make_unique<PhysicsMaterial2D>()));

        GameObject* drop = GameObject::Create("Drop");
        drop->AddComponent<SpriteRenderer>();
        dropTemplate = drop->AddComponent<Blood>();
        // The templates are switched off once they are built, so they do not act as particles in
        // the scene themselves.
        drop->SetActive(false);
        GameObject* chunk = GameObject::Create("Chunk");
        chunk->AddComponent<SpriteRenderer>();
        meatTemplate = chunk->AddComponent<Meat>();
        chunk->SetActive(false);

        EffectHitMaterial row;
        row.material = wood;
        row.drops = dropTemplate;
        // The table holds a copy of the row, so later checks read effectsHitsMaterials[0] and not
        // the local variable.
        effects.effectsHitsMaterials = {row};
        // The crate stands at x = 3, well within this reach of 20.
        rifle.sourceBullets.distance = 20.0f;
        rifle.sourceBullets.layerBodies = Physics2D::AllLayers;
        rifle.effectsHits = &effects;

        GameObject* crate = GameObject::Create("Crate");
        crate->GetTransform().SetPosition({3, 0});
        crate->AddComponent<BoxCollider2D>()->SetSharedMaterial(wood);
        muzzle = GameObject::Create("Rifle")->AddComponent<Muzzle>();
    }

    // The options screen with ragdoll choice "4" and the stored options, run for a frame.
    void OpenOptions() {
        GameObject* screen = GameObject::Create("Options");
        // The screen stays off while it is put together and is switched on once SettingsGame has
        // its fields, so that it starts with its controls in place.
        screen->SetActive(false);
        auto* settings = screen->AddComponent<SettingsGame>();
        auto control = [&](const char* name) { return GameObject::Create(name, &screen->GetTransform()); };
        auto* dropdown = control("Ragdolls")->AddComponent<Dropdown>();
        // The only entry, so it is the selected one. The choice of 4 gives the row its limit of 4
        // * 5 = 20 in the first test.
        dropdown->AddOptions({"4"});
        settings->maxRagdollsDropdown = dropdown;
        settings->effectsHitBulletToggle = effectsToggle = control("Effects")->AddComponent<Toggle>();
        settings->bloodEffectsHits = &effects;
        settings->buttonSave = saveButton = control("Save")->AddComponent<Button>();
        screen->SetActive(true);
        Step();
    }

    void Shoot() { rifle.Shot(*muzzle, 20.0f); }

    int DropsInFlight() const {
        int n = 0;
        // A particle may have been destroyed, so the reference is tested before it is used.
        // Inactive particles are idle ones and do not count.
        for (const Ref<BloodBase>& particle : effects.effectsHitsMaterials[0].sceneBlood)
            n += particle && particle->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }

    Blood* dropTemplate = nullptr;
    Meat* meatTemplate = nullptr;
    WeaponEffectsHits effects;
    WeaponBulletLine rifle;
    Muzzle* muzzle = nullptr;
    Toggle* effectsToggle = nullptr;
    Button* saveButton = nullptr;
};

TEST_F(HitEffectsOptionTest, SwitchingHitEffectsOffEmptiesThePoolsAndStopsTheHitEffects) {
    OpenOptions();
    ASSERT_TRUE(effectsToggle->IsOn());
    EXPECT_EQ(Blood::Max(), 16);
    EXPECT_EQ(Meat::Max(), 12);
    EXPECT_EQ(effects.effectsHitsMaterials[0].max, 4 * 5);
    EXPECT_NE(SourceOfBlood::GetDropsList(*dropTemplate), nullptr);
    EXPECT_NE(SourceOfBlood::GetDropsList(*meatTemplate), nullptr);
    // Woken only after the options have been applied. The second test shows that a rifle woken
    // with the effects off gets no particles.
    rifle.AwakeWeapon(*muzzle);
    Shoot();
    EXPECT_EQ(DropsInFlight(), 1);

    effectsToggle->SetIsOn(false);
    saveButton->Press();
    EXPECT_EQ(Blood::Max(), 0);
    EXPECT_EQ(Meat::Max(), 0);
    // The row's limit stays at 20 with the effects off, so it cannot be used to tell whether they
    // are on.
    EXPECT_EQ(effects.effectsHitsMaterials[0].max, 4 * 5);
    EXPECT_EQ(SourceOfBlood::GetDropsList(*dropTemplate), nullptr);
    EXPECT_EQ(SourceOfBlood::GetDropsList(*meatTemplate), nullptr);
    EXPECT_TRUE(dropTemplate->GetListObjects().empty());
    EXPECT_TRUE(meatTemplate->GetListObjects().empty());
    Shoot();
    // No frame runs between the shots, so the first drop is still in flight. A count of 1 means
    // that the second shot added none.
    EXPECT_EQ(DropsInFlight(), 1);

    effectsToggle->SetIsOn(true);
    saveButton->Press();
    Shoot();
    // The first drop plus the one from this shot: switching the effects on again works without
    // waking the rifle anew.
    EXPECT_EQ(DropsInFlight(), 2);
}

TEST_F(HitEffectsOptionTest, AWeaponWokenWithHitEffectsOffMakesNoParticles) {
    // Stored before the screen opens, because the screen takes the toggle's state from the
    // preferences as it starts.
    PlayerPrefsFile::SetBool("effectsHitBullet", false);
    OpenOptions();
    EXPECT_FALSE(effectsToggle->IsOn());
    rifle.AwakeWeapon(*muzzle);
    EXPECT_FALSE(effects.parent);
    EXPECT_EQ(GameObject::Find("WeaponEffectsHits"), nullptr);
    Shoot();
    // Empty, not merely idle: no particles were made at all, neither on waking nor by the shot.
    EXPECT_TRUE(effects.effectsHitsMaterials[0].sceneBlood.empty());
}

}  // namespace
}  // namespace dh::test
