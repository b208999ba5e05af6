/*
 * Checks the rules for an entity's health and death, and the small records that describe a shot.
 * Times are set directly on Time::time, so results that depend on the clock do not need steps. The
 * body, its two areas and the rifle data come from the shared fixture. The counter test needs ray
 * and hit numbers that start afresh, because it compares exact ids.
 */
#include <cmath>

#include "platform/core/Time.h"
#include "tests/support/TestBody.h"

namespace dh::test {
namespace {

class EntityTest : public BodyFixture {};

TEST_F(EntityTest, AnEntityThatDiedInThisHundredthIsStillHighPriorityButNotInTheNext) {
    // 12.341 and 12.3449 both fall in hundredth 1234, and 12.351 falls in 1235. Priority is kept
    // by hundredth, not for a fixed length of time after the death.
    Time::time = 12.341f;
    entity->Death();
    EXPECT_TRUE(entity->isDead);
    EXPECT_FLOAT_EQ(entity->timeDeath, 12.341f);
    Time::time = 12.3449f;
    EXPECT_TRUE(entity->IsHighPriorityBullet());
    Time::time = 12.351f;
    EXPECT_TRUE(entity->IsDeadFrame());
    EXPECT_FALSE(entity->IsHighPriorityBullet());
}

TEST_F(EntityTest, HealthDamageDiesOnceAndTheTwoArgumentFormStoresNothing) {
    // The two-argument form works on the health passed in, 5 - 3 = 2, and leaves the entity's own
    // 10 alone.
    EXPECT_FLOAT_EQ(entity->HealthDamage(3.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(entity->health, 10.0f);
    EXPECT_FLOAT_EQ(entity->HealthDamage(4.0f), 6.0f);
    // 6 - 50 would be negative, so the result is held at 0, and reaching 0 causes the death.
    EXPECT_FLOAT_EQ(entity->HealthDamage(50.0f), 0.0f);
    EXPECT_EQ(entity->deaths, 1);
    // Damage to an entity already at 0 must not call its death a second time.
    EXPECT_FLOAT_EQ(entity->HealthDamage(1.0f), 0.0f);
    EXPECT_EQ(entity->deaths, 1);
}

TEST_F(EntityTest, AreasAreCollectedOnceFromTheWholeBodyIncludingInactiveParts) {
    // The chest is switched off before the first call, which is the one that collects, so finding
    // two areas shows that inactive parts are included.
    chestCollider->GetGameObject().SetActive(false);
    const auto& found = entity->areas();
    EXPECT_EQ(found.size(), 2u);
    // Added after the list was built. The count stays at 2 because later calls return the stored
    // list and do not search again.
    GameObject::Create("Late", &entity->GetTransform())->AddComponent<AreaDamage>();
    EXPECT_EQ(entity->areas().size(), 2u);
}

TEST_F(EntityTest, HitTestsByEventReachOnlyAreasAnsweringThatEvent) {
    // The back alone is given this event, so the chest keeps its 0.3 although the same point is
    // tested.
    backArea->events = {"fire"};
    entity->HitTestArea({4, 0}, 5.0f, "fire");
    EXPECT_FLOAT_EQ(backArea->health, 95.0f);
    EXPECT_FLOAT_EQ(chestArea->health, 0.3f);
    // Without an event name the back is reached whatever its list holds: 95 - 5 = 90.
    entity->HitTestArea({4, 0}, 5.0f);
    EXPECT_FLOAT_EQ(backArea->health, 90.0f);
}

TEST_F(EntityTest, HitsBulletClampsItsRangeAndPicksWithinIt) {
    // Counts below 1 are raised to 1, and the negative distance of -2 comes out as 2.
    HitsBullet rule(0, 0, -2.0f, 3.0f, HitsBullet::ModeHit::FIRST);
    EXPECT_EQ(rule.numsMin, 1);
    EXPECT_EQ(rule.numsMax, 1);
    EXPECT_FLOAT_EQ(rule.distHitsMin, 2.0f);
    EXPECT_FLOAT_EQ(rule.distHitsMax, 3.0f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rule.GetRandomNumHits(), 1);
    // The test is on the difference of the two distances, with both ends included: 3 - 1 = 2 and 4
    // - 1 = 3 are inside 2 to 3, while 2.5 - 1 = 1.5 is too short.
    EXPECT_TRUE(rule.IsHitRangeDist(1.0f, 3.0f));
    EXPECT_TRUE(rule.IsHitRangeDist(1.0f, 4.0f));
    EXPECT_FALSE(rule.IsHitRangeDist(1.0f, 2.5f));
    HitsBullet wide;
    // Writing the fields directly bypasses the constructor's correction, so GetRandomNumHits has
    // to repair the range itself, and it stores the repaired minimum.
    wide.numsMin = -4;
    wide.numsMax = 3;
    for (int i = 0; i < 50; ++i) {
        const int n = wide.GetRandomNumHits();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 3);
    }
    EXPECT_EQ(wide.numsMin, 1);
}

TEST_F(EntityTest, RayAndHitCountersStartFarBelowZeroAndCountUp) {
    const ShotBullet first(3, {1, 2}, 0.5f);
    EXPECT_EQ(first.id, -360000000 + 1);
    EXPECT_EQ(ShotBullet(1, {}, 0).id, -360000000 + 2);
    // The angle given to ShotBullet is in radians, unlike the one for WeaponCartridge::ShotBullet,
    // which is in degrees.
    EXPECT_NEAR(first.rayDirection.x, std::cos(0.5f), 1e-6f);
    EXPECT_NEAR(first.rayDirection.y, std::sin(0.5f), 1e-6f);
    EXPECT_EQ(first.maxHits, 3);
    RaycastHit2D contact;
    contact.point = {4, 0};
    const HitBullet hit(nullptr, first, nullptr, rifle, contact);
    // Hits are counted apart from rays: two rays exist by now, yet this is hit number 1. The
    // contact has no collider, which the record accepts.
    EXPECT_EQ(hit.id, -360000000 + 1);
    EXPECT_EQ(HitBullet::lastHit.id, hit.id);
}

// The least a weapon has to provide. The magazine number is the value under test, and the rest are
// neutral, such as a scatter scale of 1.
class Rifle : public Behaviour, public ICartridgeWeapon {
public:
    int magazine = 0;
    int CurrentMagazine() const override { return magazine; }
    Vector2 GetPositionBolt() const override { return {}; }
    float GetAngleBolt() const override { return 0.0f; }
    float ScaleAngleScatter() const override { return 1.0f; }
    AudioSource* WeaponAudioSource() const override { return nullptr; }
    void SetBulletHitCollider(Collider2D*) override {}
};

TEST_F(EntityTest, AHitRecordTakesTheShotNumberFromGameTimeAndTheMagazine) {
    auto* weapon = GameObject::Create("Rifle")->AddComponent<Rifle>();
    weapon->magazine = 7;
    Time::time = 42.9f;
    RaycastHit2D contact;
    contact.collider = chestCollider;
    contact.point = {3.5f, 0.25f};
    const HitBullet hit(nullptr, ShotBullet(1, {}, 0), weapon, rifle, contact);
    // Whole seconds plus a thousand for each unit of the magazine number: 42.9 is cut to 42, and 7
    // adds 7000, giving 7042.
    EXPECT_EQ(hit.idShot, 42 + 7000);
    EXPECT_EQ(hit.weapon.Get(), weapon);
    EXPECT_NEAR(hit.localPoint.y, 0.25f, 1e-5f);
}

TEST_F(EntityTest, AnUnlistedMaterialGivesFullDamageButNoMaterialFactor) {
    PhysicsMaterial2D other;
    chestCollider->SetSharedMaterial(&other);
    RaycastHit2D contact;
    contact.collider = chestCollider;
    // The ray allows three hits, so the hit limit cannot be what stops the bullet here.
    const HitBullet hit(nullptr, ShotBullet(3, {}, 0), nullptr, rifle, contact);
    EXPECT_FLOAT_EQ(hit.scaleDamage, 1.0f);
    EXPECT_FLOAT_EQ(hit.scaleMaterial, 0.0f);
    // A material factor of 0 does not by itself stop a bullet when the material is missing from
    // the cartridge's list.
    EXPECT_FALSE(hit.StopBullet());
}

}  // namespace
}  // namespace dh::test
