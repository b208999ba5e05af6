/*
 * Follows single shots through a layered test body: the order of the ray's contacts, the damage of
 * each hit, what the hit sector sets off and where the ray stops. Tests that call Shoot read its
 * hit list and the state left on the body. Tests that cast a ray themselves must first switch the
 * body triggers on, and afterwards release them with the same token.
 */
#include "characters/ShotTargetRegistry.h"
#include "gore/sprites/SpriteHoles.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestBody.h"

namespace dh::test {
namespace {

class BodyShotTest : public BodyFixture {};

TEST_F(BodyShotTest, RayContactsComeNearestFirstStartingWithTheColliderAroundTheOrigin) {
    // Without this the same ray finds a single contact, as the next test shows, because the vest
    // and chest triggers are disabled between shots.
    ShotTargetRegistry::ActivateTriggers(1);
    const auto contacts = Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f);
    ShotTargetRegistry::DeactivateTriggers(1);
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0].collider->GetGameObject().Name(), "Muzzle");
    // The ray starts inside this collider, so its distance is zero and it sorts ahead of the body.
    EXPECT_FLOAT_EQ(contacts[0].distance, 0.0f);
    EXPECT_EQ(contacts[1].collider.Get(), vestCollider);
    EXPECT_NEAR(contacts[1].distance, 1.5f, 1e-4f);
    EXPECT_EQ(contacts[2].collider.Get(), chestCollider);
    EXPECT_NEAR(contacts[2].distance, 3.5f, 1e-4f);
}

TEST_F(BodyShotTest, BetweenShotsTheBodyTriggersAreOffSoRaysPassThrough) {
    EXPECT_FALSE(vestCollider->IsEnabled());
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f).size(), 1u);
}

TEST_F(BodyShotTest, AShotThroughTheVestIntoTheChestDealsFullThenReducedDamage) {
    const auto hits = Shoot(rifle);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), vestCollider);
    EXPECT_FLOAT_EQ(hits[0].scaleDamage, 1.0f);
    EXPECT_FLOAT_EQ(hits[0].damage, 2.0f);
    EXPECT_FLOAT_EQ(hits[0].impulse, 120.0f);
    EXPECT_EQ(hits[0].countHits, 1);
    EXPECT_EQ(hits[1].collider.Get(), chestCollider);
    EXPECT_FLOAT_EQ(hits[1].scaleDamage, 0.4f);
    // The chest gets 0.4 of the first hit's values: damage 2.0 * 0.4 = 0.8 and impulse 120 * 0.4 =
    // 48. Both hits count against the entity, so its health falls by 2.0 + 0.8 = 2.8.
    EXPECT_FLOAT_EQ(hits[1].damage, 0.8f);
    EXPECT_FLOAT_EQ(hits[1].scaleMaterial, 0.8f);
    EXPECT_EQ(hits[1].countHits, 2);
    EXPECT_EQ(hits[1].entity.Get(), entity);
    EXPECT_NEAR(hits[1].impulseDirection.x, 48.0f, 1e-4f);
    EXPECT_NEAR(hits[1].localPoint.x, -0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(entity->health, 10.0f - 2.8f);
}

TEST_F(BodyShotTest, TheChestSectorFiresItsListenersAndComponentsInOrder) {
    Shoot(rifle);
    // The first "triggers off" comes from registration outside a shot; the shot itself adds the
    // entries from "triggers on" to the last one.
    EXPECT_EQ(entity->journal, (std::vector<std::string>{"triggers off", "triggers on", "area chest", "sprite shot",
                                                         "event", "triggers off"}));
    EXPECT_FALSE(chestArea->IsEnabled());
    EXPECT_FALSE(backArea->IsEnabled());
    // Switched off by the chest before its own turn in the same hit test: no trace.
    EXPECT_FLOAT_EQ(backArea->health, 100.0f);
    // The damaged copy is on the chest now, with the hole punched into its material.
    Sprite* damaged = chestRenderer->GetSprite();
    // The renderer must show a copy, since the source sprite has to stay undamaged;
    // GetSourceSprite still leads from the copy back to it.
    ASSERT_NE(damaged, damages.spriteSource.Get());
    EXPECT_EQ(SpriteWithDamage::GetSourceSprite(damaged), damages.spriteSource.Get());
    EXPECT_EQ(SpriteHoles::GetCurrentHole(*chestRenderer), 1);
    const Vector4 hole = chestRenderer->SharedMaterial()->GetVector("PositionHole1");
    EXPECT_NEAR(hole.x, 0.0f, 0.04f);  // the left edge of the chest sprite
    EXPECT_NEAR(hole.y, 0.5f, 0.02f);
    Step();
    EXPECT_EQ(chestCollider->GetGameObject().GetComponent<DamageOfSprite>(), nullptr);
}

TEST_F(BodyShotTest, AHitFromBehindMissesTheSector) {
    ShotTargetRegistry::ActivateTriggers(2);
    const auto contacts = Physics2D::RaycastAll({8, 0}, {-1, 0}, 20.0f);
    // The angle Pi matches the cast direction {-1, 0}. Starting at x = 8, the ray meets the chest
    // from the side opposite to the other tests.
    const ShotBullet ray(5, {8, 0}, Mathf::Pi);
    // The chest contact goes straight to the entity, leaving out the vest and Shoot. The area
    // keeps its 0.3 health, although a frontal hit switches it off.
    for (const RaycastHit2D& c : contacts)
        if (c.collider.Get() == chestCollider) entity->OnHitBullet(HitBullet(nullptr, ray, nullptr, rifle, c));
    ShotTargetRegistry::DeactivateTriggers(2);
    EXPECT_TRUE(chestArea->IsEnabled());
    EXPECT_FLOAT_EQ(chestArea->health, 0.3f);
    EXPECT_EQ(chestRenderer->GetSprite(), damages.spriteSource.Get());
}

TEST_F(BodyShotTest, AMaterialWithoutThroughFactorStopsTheRay) {
    // A copy is changed, so the fixture's rifle still passes through the vest and the second half
    // tests only the limit of one hit.
    WeaponSourceBullets armourPiercingNot = rifle;
    armourPiercingNot.damageMultiply[0].scaleThrough = 0.0f;
    const auto hits = Shoot(armourPiercingNot);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].StopBullet());
    const auto limited = Shoot(rifle, 1);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_TRUE(limited[0].StopBullet());
}

}  // namespace
}  // namespace dh::test
