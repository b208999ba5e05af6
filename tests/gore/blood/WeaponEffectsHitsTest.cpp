/*
 * Checks how a weapon's table turns a hit into a particle chosen by material. AwakeWeapon must run
 * first: it fills each row's sceneBlood with copies of the row's template under a common parent.
 * OnHitBullet then reads the material of the hit collider and plays the next copy of the matching
 * rows, going round the ring and preferring a free copy. Tables that use the same template share
 * one set of copies, so the table woken first decides how many there are.
 */
#include <memory>

#include "gore/blood/WeaponEffectsHits.h"
#include "platform/core/AssetStore.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

// A cartridge's table with one row per material: flesh throws blood, wood throws none.
class WeaponEffectsHitsTest : public BloodFixture {
protected:
    void SetUp() override {
        BloodFixture::SetUp();
        PhysicsMaterial2D::RegisterLoader();
        flesh = Material("flesh");
        wood = Material("wood");
        fleshDrops = MakeDropTemplate("FleshDrop");
        woodDrops = MakeDropTemplate("WoodChip");
        MakeBody({0, 1}, 0.0f);
    }

    PhysicsMaterial2D* Material(const std::string& name) {
        auto m = std::make_unique<PhysicsMaterial2D>();
        // The store takes over ownership and hands back a pointer to the base type, hence the
        // cast. The fixture keeps plain pointers and must not delete them.
        return static_cast<PhysicsMaterial2D*>(AssetStore::Add("physics/" + name, std::move(m)));
    }

    // sceneBlood is left empty here; AwakeWeapon fills it.
    static EffectHitMaterial Row(PhysicsMaterial2D* material, Blood* drops, int max) {
        EffectHitMaterial row;
        row.material = material;
        row.drops = drops;
        row.max = max;
        return row;
    }

    static int InUse(const EffectHitMaterial& row) {
        int n = 0;
        // The condition binds tighter than the choice, so an empty slot counts as 0 and is not
        // dereferenced.
        for (const Ref<BloodBase>& p : row.sceneBlood) n += p && p->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }

    PhysicsMaterial2D* flesh = nullptr;
    PhysicsMaterial2D* wood = nullptr;
    Blood* fleshDrops = nullptr;
    Blood* woodDrops = nullptr;
};

TEST_F(WeaponEffectsHitsTest, HitPlaysOnlyTheRowsOfTheHitMaterial) {
    WeaponEffectsHits table;
    table.effectsHitsMaterials = {Row(flesh, fleshDrops, 3), Row(wood, woodDrops, 2)};
    table.AwakeWeapon();
    ASSERT_TRUE(table.parent);
    const EffectHitMaterial& fleshRow = table.effectsHitsMaterials[0];
    const EffectHitMaterial& woodRow = table.effectsHitsMaterials[1];
    ASSERT_EQ(fleshRow.sceneBlood.size(), 3u);
    // Copies are named by material, template and an index from 0, so the third one ends in 2.
    EXPECT_EQ(fleshRow.sceneBlood[2]->GetGameObject().Name(), "flesh.FleshDrop.2");
    EXPECT_EQ(InUse(fleshRow), 0);

    // The row is looked up from the collider at the time of the hit, so changing its material
    // between hits changes which row plays.
    collider->SetSharedMaterial(flesh);
    table.OnHitBullet(Hit({0.25f, 1.0f}));
    EXPECT_EQ(InUse(fleshRow), 1);
    EXPECT_EQ(InUse(woodRow), 0);
    const Vector3 at = fleshRow.sceneBlood[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.25f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);

    collider->SetSharedMaterial(wood);
    table.OnHitBullet(Hit({0.0f, 1.0f}));
    // The flesh copy from the earlier hit is still active; a wood hit neither adds to it nor puts
    // it away.
    EXPECT_EQ(InUse(fleshRow), 1);
    EXPECT_EQ(InUse(woodRow), 1);
}

TEST_F(WeaponEffectsHitsTest, ColliderWithoutMaterialPlaysNothing) {
    WeaponEffectsHits table;
    table.effectsHitsMaterials = {Row(flesh, fleshDrops, 2)};
    table.AwakeWeapon();
    // No material is set on the collider in this test, so no row can match.
    table.OnHitBullet(Hit({0, 1}));
    EXPECT_EQ(InUse(table.effectsHitsMaterials[0]), 0);
}

TEST_F(WeaponEffectsHitsTest, RowNeverGrowsPastItsLimit) {
    WeaponEffectsHits table;
    table.effectsHitsMaterials = {Row(flesh, fleshDrops, 2)};
    table.AwakeWeapon();
    collider->SetSharedMaterial(flesh);
    // Six hits on two copies reuse each of them; neither the list nor the parent's children may
    // grow.
    for (int i = 0; i < 6; ++i) table.OnHitBullet(Hit({0, 1}));
    EXPECT_EQ(table.effectsHitsMaterials[0].sceneBlood.size(), 2u);
    EXPECT_EQ(table.parent->GetTransform().ChildCount(), 2);
}

TEST_F(WeaponEffectsHitsTest, ZeroLimitStillKeepsOneInstance) {
    WeaponEffectsHits table;
    table.effectsHitsMaterials = {Row(flesh, fleshDrops, 0)};
    table.AwakeWeapon();
    // AwakeWeapon writes the raised limit back into the row, from 0 to 1, so later hits have a
    // copy to play.
    EXPECT_EQ(table.effectsHitsMaterials[0].max, 1);
    EXPECT_EQ(table.effectsHitsMaterials[0].sceneBlood.size(), 1u);
}

TEST_F(WeaponEffectsHitsTest, TablesWithTheSameTemplateShareInstances) {
    WeaponEffectsHits pistol;
    WeaponEffectsHits shotgun;
    pistol.effectsHitsMaterials = {Row(flesh, fleshDrops, 3)};
    shotgun.effectsHitsMaterials = {Row(flesh, fleshDrops, 2)};
    // The order matters: the pistol makes three copies first, and the shotgun gets those three
    // although its own limit is 2.
    pistol.AwakeWeapon();
    shotgun.AwakeWeapon();
    const auto& a = pistol.effectsHitsMaterials[0].sceneBlood;
    const auto& b = shotgun.effectsHitsMaterials[0].sceneBlood;
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(a[i].Get(), b[i].Get());
    // The lookup takes a copy and returns the set it belongs to. The template is not one of its
    // own copies, so it finds nothing.
    EXPECT_EQ(shotgun.GetObjectsHits(a[1].Get()).size(), 3u);
    EXPECT_TRUE(shotgun.GetObjectsHits(fleshDrops).empty());
}

TEST_F(WeaponEffectsHitsTest, BusyRoundRobinParticleGivesWayToAFreeOne) {
    WeaponEffectsHits table;
    table.effectsHitsMaterials = {Row(flesh, fleshDrops, 3)};
    table.AwakeWeapon();
    collider->SetSharedMaterial(flesh);
    EffectHitMaterial& row = table.effectsHitsMaterials[0];
    table.OnHitBullet(Hit({0, 1}));
    table.OnHitBullet(Hit({0, 1}));
    table.OnHitBullet(Hit({0, 1}));
    // Three hits have filled slots 0, 1 and 2; this frees the middle one.
    row.sceneBlood[1]->GetGameObject().SetActive(false);
    // The ring is back at slot 0, which is busy on the body; slot 1 is free.
    table.OnHitBullet(Hit({0.5f, 1}));
    // Strict ring order would have moved slot 0. The new position at x = 0.5 shows that slot 1 was
    // replayed, not just left active.
    EXPECT_TRUE(row.sceneBlood[1]->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(row.sceneBlood[1]->GetTransform().Position().x, 0.5f);
}

}  // namespace
}  // namespace dh::test
