#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "characters/ShotTargetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "tests/support/ShippedAssetsCopy.h"
#include "tests/support/TestBody.h"
#include "tests/weapons/TestWeapon.h"
#include "weapons/WeaponBulletLine.h"
#include "weapons/WeaponsTypes.h"

namespace dh::test {
namespace {

// The fixture body (vest at 1.5, chest at 3.5 along +x) shot by a test weapon at the
// origin, inside a material-less box that bullets pass.
class CartridgeShotTest : public BodyFixture {
protected:
    void SetUp() override {
        RegisterWeaponsTypes();
        BodyFixture::SetUp();
        GameObject* gun = GameObject::Create("Gun");
        weapon = gun->AddComponent<TestWeapon>();
        audio = gun->AddComponent<AudioSource>();
        // Keeps the source silent until a shot plays something, so IsPlaying can stand for a hit
        // sound.
        audio->playOnAwake = false;
        weapon->audioSource = audio;
        cartridge.sourceBullets = rifle;
        cartridge.sourceBullets.distance = 20.0f;
        cartridge.effectsHits = &effects;
    }

    // Lets a ray pass `count` bodies spaced from `min` to `max` apart.
    static HitsBullet Through(int count, float min = 0.0f, float max = 10.0f) {
        // Equal ends fix the number of bodies, leaving nothing to chance. A negative min is for
        // tests where a nearer collider is hit after a farther one, which makes the step between
        // them negative.
        HitsBullet h;
        h.numsMin = h.numsMax = count;
        h.distHitsMin = min;
        h.distHitsMax = max;
        return h;
    }

    // The colliders the effect table saw, in order: every hit, entity or not.
    std::vector<const Collider2D*> HitColliders() const {
        std::vector<const Collider2D*> out;
        for (const HitBullet& h : effects.hits) out.push_back(h.collider.Get());
        return out;
    }

    TestEntity* MakeEntity(const std::string& name, float x, float width, PhysicsMaterial2D* material) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        auto* part = GameObject::Create(name + " Part", &o->GetTransform());
        part->GetTransform().SetPosition({x, 0});
        auto* box = part->AddComponent<BoxCollider2D>();
        box->SetSize({width, 2});
        box->SetTrigger(true);
        box->SetSharedMaterial(material);
        o->SetActive(true);
        ShotTargetRegistry::AddEntityTriggers(*e);
        return e;
    }

    TestWeapon* weapon = nullptr;
    // Kept apart from weapon->audioSource, so a test can clear the weapon's pointer and still ask
    // whether this source played.
    AudioSource* audio = nullptr;
    WeaponBulletLine cartridge;
    RecordingEffects effects;
    AudioClip thud{"thud", nullptr, 0.5f};
};

// The vest takes the full 2.0 and the chest, behind it, 0.8, so health falls from 10 to 7.2. The
// weapon's bulletHitCollider stays on the first contact and is not overwritten by the second.
TEST_F(CartridgeShotTest, ARayThroughVestAndChestDealsFullThenReducedDamage) {
    cartridge.sourceBullets.hitsBullet = Through(2);
    cartridge.Shot(*weapon, 20.0f);
    ASSERT_EQ(entity->hits.size(), 2u);
    EXPECT_EQ(entity->hits[0].collider.Get(), vestCollider);
    EXPECT_FLOAT_EQ(entity->hits[0].damage, 2.0f);
    EXPECT_EQ(entity->hits[1].collider.Get(), chestCollider);
    EXPECT_FLOAT_EQ(entity->hits[1].damage, 0.8f);
    EXPECT_FLOAT_EQ(entity->health, 10.0f - 2.8f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider, chestCollider}));
    EXPECT_EQ(weapon->bulletHitCollider.Get(), vestCollider);
    EXPECT_EQ(entity->hits[0].cartridge.Get(), &cartridge);
    EXPECT_EQ(entity->hits[0].weapon.Get(), weapon);
}

TEST_F(CartridgeShotTest, TheBodyTriggersAreOnOnlyWhileTheShotIsResolved) {
    cartridge.Shot(*weapon, 20.0f);
    ASSERT_GE(entity->journal.size(), 3u);
    EXPECT_EQ(entity->journal[1], "triggers on");
    EXPECT_EQ(entity->journal.back(), "triggers off");
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 0);
    EXPECT_FALSE(vestCollider->IsEnabled());
    EXPECT_TRUE(cartridge.collidersOverlap.empty());
    EXPECT_EQ(cartridge.entity, nullptr);
}

TEST_F(CartridgeShotTest, AShotSwitchesOnOnlyTheBodiesItsRaysPassNear) {
    // Both beside the ray's line at x 6: one a hand's breadth above it, one far above.
    TestEntity* beside = MakeEntity("Beside", 6.0f, 1.0f, flesh);
    beside->GetTransform().SetPosition({0.0f, 1.25f});
    TestEntity* far = MakeEntity("Far", 6.0f, 1.0f, flesh);
    far->GetTransform().SetPosition({0.0f, 10.0f});
    const auto switchedOn = [](const TestEntity& e) {
        return std::count(e.journal.begin(), e.journal.end(), "triggers on");
    };
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(switchedOn(*entity), 1) << "the body in the ray's way";
    EXPECT_EQ(switchedOn(*beside), 1) << "within a hit's reach of the ray, where a hit looks for parts";
    EXPECT_EQ(switchedOn(*far), 0);
    EXPECT_EQ(far->journal.back(), "triggers off");
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 0);
    EXPECT_FALSE(beside->GetGameObject().GetComponentInChildren<BoxCollider2D>(true)->IsEnabled());
}

TEST_F(CartridgeShotTest, AShotLeavesTheTriggersOnWhenAnotherOwnerHoldsThem) {
    ShotTargetRegistry::ActivateTriggers(5);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(entity->hits.size(), 1u);
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 5);
    EXPECT_TRUE(vestCollider->IsEnabled());
    ShotTargetRegistry::DeactivateTriggers(5);
}

// Leaves the hitsBullet copied from the rifle as it is, which lets a ray stop at one body.
TEST_F(CartridgeShotTest, TheDefaultPenetrationHitsOnlyTheNearestBody) {
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider}));
}

// Damage and impulse belong to the whole shot and are divided by the pellet count: 16 / 8 = 2 and
// 120 / 8 = 15 for each pellet. The score scale is the same share, 1 / 8 = 0.125.
TEST_F(CartridgeShotTest, ShotgunPelletsShareTheDamageOfTheShot) {
    cartridge.sourceBullets = WeaponSourceBullets(8, 16.0f, 120.0f);
    // The assignment above replaced every setting, so distance and layers have to be set again.
    cartridge.sourceBullets.distance = 20.0f;
    cartridge.sourceBullets.layerBodies = Physics2D::AllLayers;
    cartridge.Shot(*weapon, 20.0f);
    ASSERT_EQ(effects.hits.size(), 8u);
    std::set<int> pellets;
    for (const HitBullet& h : effects.hits) {
        EXPECT_FLOAT_EQ(h.damage, 2.0f);
        EXPECT_FLOAT_EQ(h.impulse, 15.0f);
        pellets.insert(h.bullet.id);
    }
    // Eight different ids show that the eight hits came from eight pellets, not from one passing
    // through several bodies.
    EXPECT_EQ(pellets.size(), 8u);
    EXPECT_FLOAT_EQ(cartridge.GetScaleScoresBullet(), 0.125f);
}

TEST_F(CartridgeShotTest, PenetrationLimits) {
    struct Case {
        const char* name;
        HitsBullet hits;
        float vestThrough;
        std::vector<const Collider2D*> expected;
    };
    // The two centres lie 3.5 - 1.5 = 2 apart. A window of 0 to 1 ends before that and one of 2.5
    // to 10 begins after it, so both keep the chest out although five bodies are allowed.
    const std::vector<Case> cases = {
        {"one body allowed", Through(1), 0.5f, {vestCollider}},
        {"spacing too small for the chest", Through(5, 0.0f, 1.0f), 0.5f, {vestCollider}},
        {"spacing too large for the chest", Through(5, 2.5f, 10.0f), 0.5f, {vestCollider}},
        {"a vest that stops bullets", Through(5), 0.0f, {vestCollider}},
        {"through both", Through(5), 0.5f, {vestCollider, chestCollider}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effects.hits.clear();
        cartridge.sourceBullets.hitsBullet = c.hits;
        // A scaleThrough of 0 ends the ray at the vest whatever the count allows. Both settings
        // stay in the cartridge after a shot, so each case writes both.
        cartridge.sourceBullets.damageMultiply[0].scaleThrough = c.vestThrough;
        cartridge.Shot(*weapon, 20.0f);
        EXPECT_EQ(HitColliders(), c.expected);
    }
}

// The mask is tested collider by collider: with only bit 9 set, the ray ignores the nearer vest
// and reaches the chest. With only bit 10 set, nothing is left to hit and no contact is recorded
// at all.
TEST_F(CartridgeShotTest, RaysTestOnlyTheBodyLayers) {
    chestCollider->GetGameObject().SetLayer(9);
    chestCollider->SetEnabled(false);  // takes the new layer when switched on again
    cartridge.sourceBullets.hitsBullet = Through(5);
    cartridge.sourceBullets.layerBodies = LayerMask(1u << 9);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{chestCollider}));
    effects.hits.clear();
    cartridge.sourceBullets.layerBodies = LayerMask(1u << 10);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_TRUE(effects.hits.empty());
}

// A ray that starts inside a part touches it at distance 0. That contact is dropped when another
// part lies farther along, as the chest does from x = 2, and kept when it is the only one, as from
// x = 4.
TEST_F(CartridgeShotTest, AMuzzleInsideABodyPartSkipsItUnlessNothingLiesBehind) {
    cartridge.sourceBullets.hitsBullet = Through(5);
    weapon->bolt = {2, 0};  // inside the vest
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{chestCollider}));
    effects.hits.clear();
    weapon->bolt = {4, 0};  // inside the chest, the last part along the ray
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{chestCollider}));
    ASSERT_EQ(effects.hits.size(), 1u);
    EXPECT_FLOAT_EQ(effects.hits[0].raycastHit.distance, 0.0f);
}

TEST_F(CartridgeShotTest, TwoCollidersOfOnePartAreHitOnce) {
    auto* second = vestCollider->GetGameObject().AddComponent<BoxCollider2D>();
    second->SetSize({1, 2});
    second->SetOffset({0.3f, 0});
    second->SetTrigger(true);
    second->SetSharedMaterial(vest);
    ShotTargetRegistry::UpdateEntityTriggers(*entity);
    cartridge.sourceBullets.hitsBullet = Through(5);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider, chestCollider}));
}

// The corpse at x = 1 is nearest to the muzzle, yet with the aim at 20 both living parts are taken
// first. The step back from the chest to the corpse is about 1 - 3.5 = -2.5, which the minimum of
// -10 lets through.
TEST_F(CartridgeShotTest, LivingBodiesBeforeTheAimedPointAreHitBeforeCorpses) {
    TestEntity* corpse = MakeEntity("Corpse", 1.0f, 0.5f, flesh);
    corpse->isDead = true;
    corpse->timeDeath = -1.0f;
    const Collider2D* corpsePart = corpse->GetGameObject().GetComponentInChildren<BoxCollider2D>();
    cartridge.sourceBullets.hitsBullet = Through(3, -10.0f, 10.0f);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider, chestCollider, corpsePart}));
    EXPECT_EQ(corpse->hits.size(), 1u);

    // Aimed at the corpse: the living body behind the aimed point is not moved forward.
    effects.hits.clear();
    // The aim distance of 1 falls short of the vest at 1.5, so plain order by distance applies and
    // the corpse comes first.
    cartridge.Shot(*weapon, 1.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{corpsePart, vestCollider, chestCollider}));
    EXPECT_FLOAT_EQ(cartridge.distLastAim, 1.0f);
}

// The wall at x = 1 stands in front of the vest but is sorted behind the entity's parts. With one
// body allowed it gets no hit; with five it comes last, and the negative minimum admits the step
// back to it.
TEST_F(CartridgeShotTest, SceneryIsHitOnlyAfterTheBodies) {
    PhysicsMaterial2D wood;
    auto* wall = GameObject::Create("Wall")->AddComponent<BoxCollider2D>();
    wall->GetTransform().SetPosition({1, 0});
    wall->SetSize({0.2f, 4});
    wall->SetSharedMaterial(&wood);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider}));
    effects.hits.clear();
    cartridge.sourceBullets.hitsBullet = Through(5, -10.0f, 10.0f);
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider, chestCollider, wall}));
}

// The tag decides only who takes damage. An untagged body loses no health, but its contact still
// reaches the effect table and still plays the vest's sound.
TEST_F(CartridgeShotTest, WithATagOnlyTaggedEntitiesTakeTheHitButEveryContactSoundsAndShows) {
    cartridge.soundsHit = {{vest, &thud}};
    cartridge.sourceBullets.tagEntity = "Zombie";
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_TRUE(entity->hits.empty());
    EXPECT_FLOAT_EQ(entity->health, 10.0f);
    EXPECT_EQ(HitColliders(), (std::vector<const Collider2D*>{vestCollider}));
    EXPECT_TRUE(audio->IsPlaying());

    entity->GetGameObject().SetTag("Zombie");
    Step();
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(entity->hits.size(), 1u);
}

// The first contact uses up the sound slot of its millisecond even when its material has no sound,
// so a later contact in the same shot cannot fill in.
TEST_F(CartridgeShotTest, OnlyTheFirstContactOfAMillisecondMakesASound) {
    cartridge.soundsHit = {{flesh, &thud}};
    cartridge.sourceBullets.hitsBullet = Through(2);
    cartridge.Shot(*weapon, 20.0f);
    // The vest came first and has no sound; the chest behind it stays silent.
    EXPECT_FALSE(audio->IsPlaying());

    // Time has to move on, or the next shot would share the first one's millisecond and stay
    // silent.
    Step();
    cartridge.soundsHit = {{vest, &thud}};
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_TRUE(audio->IsPlaying());
    // The mark holds whole milliseconds: a time of 0.0167 seconds is stored as 16.
    EXPECT_FLOAT_EQ(cartridge.timePlaySound, std::floor(Time::time * 1000.0f));

    // Stopped by hand, as the earlier sound would otherwise still count as playing. No frame runs
    // before the next shot, so it falls in the same millisecond.
    audio->Stop();
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_FALSE(audio->IsPlaying());
}

TEST_F(CartridgeShotTest, NoSoundWithoutAnAudioSource) {
    cartridge.soundsHit = {{vest, &thud}};
    weapon->audioSource = nullptr;
    cartridge.Shot(*weapon, 20.0f);
    EXPECT_EQ(effects.hits.size(), 1u);
    EXPECT_FALSE(audio->IsPlaying());
    // Not counted as this millisecond's sound either.
    EXPECT_FLOAT_EQ(cartridge.timePlaySound, -1.0f);
}

// The weapon halves the scatter to 10 degrees either side, a fan 20 wide. Two pellets get 10
// degrees each and fly down the middle of their share, at 10 - 5 = 5 and 10 - 15 = -5. The shot's
// damage of 2 is split into 1 and 1.
TEST_F(CartridgeShotTest, EvenPelletsSplitTheFanScaledByTheWeapon) {
    cartridge.sourceBullets.bullets = 2;
    cartridge.sourceBullets.angleScatter = 20.0f;
    cartridge.sourceBullets.evenlySpread = 1.0f;
    weapon->scaleAngleScatter = 0.5f;
    cartridge.Shot(*weapon, 20.0f);
    ASSERT_EQ(effects.hits.size(), 2u);
    EXPECT_NEAR(effects.hits[0].bullet.angle, 5.0f * Mathf::Deg2Rad, 1e-5f);
    EXPECT_NEAR(effects.hits[1].bullet.angle, -5.0f * Mathf::Deg2Rad, 1e-5f);
    EXPECT_FLOAT_EQ(effects.hits[0].damage, 1.0f);
    // The asset's own settings are untouched by the shot.
    EXPECT_FLOAT_EQ(cartridge.sourceBullets.angleScatter, 20.0f);
}

// The fan runs from 30 + 10 = 40 down to 20 degrees. Four pellets get 5 degrees each and sit in
// the middle: 40 - 2.5 = 37.5 for the first, 40 - 17.5 = 22.5 for the last. A spread of 0 is
// purely random, 0.5 lies halfway between random and even, and 2 counts as 1. GetAngle takes
// degrees and returns radians.
TEST_F(CartridgeShotTest, PelletAngles) {
    struct Case {
        float spread;
        int k;
        int n;
        float expectedDegrees;
    };
    Random::InitState(11);
    // Reads ahead the draw that GetAngle will make once the same seed is set again in the loop.
    const float u = Random::Value();
    const float randomAngle = 10.0f - 20.0f * u;
    const std::vector<Case> cases = {
        {1.0f, 0, 4, 37.5f},
        {1.0f, 1, 4, 32.5f},
        {1.0f, 3, 4, 22.5f},
        {0.0f, 0, 4, 30.0f + randomAngle},
        {0.5f, 0, 4, 30.0f + (randomAngle + 7.5f) / 2.0f},
        {2.0f, 0, 4, 37.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spread << " " << c.k << "/" << c.n);
        Random::InitState(11);
        EXPECT_NEAR(WeaponCartridge::GetAngle(30.0f, 10.0f, c.spread, c.k, c.n), c.expectedDegrees * Mathf::Deg2Rad,
                    1e-5f);
    }
}

TEST_F(CartridgeShotTest, AHalfEvenAngleFollowsTheShorterWayRoundTheCircle) {
    // A random angle far down the 170 degree fan and the even one near its top lie more
    // than half a turn apart.
    std::uint64_t seed = 1;
    // Looks for a seed whose first draw is at least 0.95, which puts the random angle at 170 - 323
    // = -153 degrees or lower.
    for (Random::InitState(seed); Random::Value() < 0.95f; Random::InitState(++seed)) {
    }
    // The search used up the draw, so the seed is set again to get the same value.
    Random::InitState(seed);
    const float random = 170.0f - 340.0f * Random::Value();
    const float even = 170.0f - 170.0f / 68.0f;
    ASSERT_GT(even - random, 180.0f);
    // With -153 and 167.5 the gap is 320.5, which is -39.5 the short way round. Half of that gives
    // -172.75, while a plain average would point forward at 7.25.
    const float shorter = random + std::remainder(even - random, 360.0f) * 0.5f;
    Random::InitState(seed);
    const float got = WeaponCartridge::GetAngle(0.0f, 170.0f, 0.5f, 0, 68) / Mathf::Deg2Rad;
    EXPECT_NEAR(got, shorter, 1e-2f);
    // The result is not wrapped and may go below -180: a random angle of -170 would give -181.25.
    EXPECT_LT(got, -170.0f);
}

TEST_F(CartridgeShotTest, ASeededRandomFanRepeatsAndStaysWithinTheScatter) {
    cartridge.sourceBullets.bullets = 5;
    cartridge.sourceBullets.angleScatter = 8.0f;
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        effects.hits.clear();
        // Each run starts from the same seed, so the angles must agree exactly and not just
        // closely.
        Random::InitState(42);
        cartridge.Shot(*weapon, 20.0f);
        ASSERT_EQ(effects.hits.size(), 5u);
        std::vector<float> angles;
        for (const HitBullet& h : effects.hits) {
            // The small allowance covers float rounding at the edge of the fan.
            EXPECT_LE(std::fabs(h.bullet.angle), 8.0f * Mathf::Deg2Rad + 1e-6f);
            angles.push_back(h.bullet.angle);
        }
        runs.push_back(angles);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(std::set<float>(runs[0].begin(), runs[0].end()).size(), 5u);
}

TEST_F(CartridgeShotTest, RandomModesHitOneBodyPerPellet) {
    for (HitsBullet::ModeHit mode : {HitsBullet::ModeHit::RANDOM_ONCE, HitsBullet::ModeHit::RANDOM_FIRST}) {
        std::set<const Collider2D*> seen;
        // Seeded once per mode, outside the shot loop; seeding before each shot would repeat a
        // single choice forty times.
        Random::InitState(5);
        for (int shot = 0; shot < 40; ++shot) {
            effects.hits.clear();
            HitsBullet h = Through(5);
            h.modeHit = mode;
            cartridge.sourceBullets.hitsBullet = h;
            cartridge.Shot(*weapon, 20.0f);
            // Five bodies are allowed, so it is the mode that holds the pellet to one. Over all
            // the shots both parts must turn up.
            EXPECT_LE(effects.hits.size(), 1u);
            for (const HitBullet& hit : effects.hits) seen.insert(hit.collider.Get());
        }
        EXPECT_EQ(seen, (std::set<const Collider2D*>{vestCollider, chestCollider}));
    }
}

// A cartridge without an effect table must also wake without trouble, and the count stays at 1.
TEST_F(CartridgeShotTest, TheCartridgeWakesItsEffectTable) {
    cartridge.AwakeWeapon(*weapon);
    EXPECT_EQ(effects.awakened, 1);
    cartridge.effectsHits = nullptr;
    cartridge.AwakeWeapon(*weapon);
    EXPECT_EQ(effects.awakened, 1);
}

// The camera shows twice 4.125 in height, times the aspect of 1.5, or 12.375 across; the expected
// distance keeps two decimals, 12.37. With distCamera off, StartWeapon leaves the 20 from the
// fixture alone.
TEST_F(CartridgeShotTest, ABulletLineOnTheCameraReachesAcrossTheScreen) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->aspect = 1.5f;
    camera->orthographicSize = 4.125f;
    cartridge.StartWeapon(*weapon);
    EXPECT_FLOAT_EQ(cartridge.sourceBullets.distance, 20.0f);
    cartridge.distCamera = true;
    cartridge.StartWeapon(*weapon);
    EXPECT_FLOAT_EQ(cartridge.sourceBullets.distance, 12.37f);
}

TEST_F(CartridgeShotTest, TwinLimbsSwapHalfTheTime) {
    // A second arm of the same material right behind the vest, on its own object.
    auto* twin = GameObject::Create("Twin", &entity->GetTransform())->AddComponent<BoxCollider2D>();
    twin->GetTransform().SetPosition({2.2f, 0});
    twin->SetSize({1, 2});
    twin->SetTrigger(true);
    twin->SetSharedMaterial(vest);
    ShotTargetRegistry::UpdateEntityTriggers(*entity);
    weapon->bolt = {0.8f, 0};  // clear of the muzzle box, whose copied contact would come second
    std::set<const Collider2D*> first;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        effects.hits.clear();
        Random::InitState(seed);
        cartridge.Shot(*weapon, 20.0f);
        ASSERT_EQ(effects.hits.size(), 1u);
        first.insert(effects.hits[0].collider.Get());
    }
    EXPECT_EQ(first, (std::set<const Collider2D*>{vestCollider, twin}));

    // Different materials never swap.
    twin->SetSharedMaterial(flesh);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        effects.hits.clear();
        Random::InitState(seed);
        cartridge.Shot(*weapon, 20.0f);
        ASSERT_EQ(effects.hits.size(), 1u);
        EXPECT_EQ(effects.hits[0].collider.Get(), vestCollider);
    }
}

TEST_F(CartridgeShotTest, APelletCountOfZeroInDataStillFiresOnePellet) {
    cartridge.sourceBullets.bullets = 0;
    cartridge.Shot(*weapon, 20.0f);
    ASSERT_EQ(effects.hits.size(), 1u);
    EXPECT_FLOAT_EQ(effects.hits[0].damage, 2.0f);
    EXPECT_FLOAT_EQ(cartridge.GetScaleScoresBullet(), 1.0f);
}

TEST_F(CartridgeShotTest, TheShippedShotgunCartridgeIsASharedDataAsset) {
    // The shipped shotgun cartridge, given a vest it passes and a recorder for its hits.
    const ShippedAssetsCopy assets(dataDir / "assets");
    assets.Change("data/cartridge_shotgun.json", [](nlohmann::json& d) {
        d["sourceBullets"]["hitsBullet"] = {{"numsMin", 2}, {"numsMax", 2}, {"distHitsMin", 0}, {"distHitsMax", 10}};
        d["sourceBullets"]["damageMultiply"] = {
            {{"material", "@physics/vest"}, {"scaleFirst", 1}, {"scaleThrough", 0.5}}};
        d["effectsHits"] = "@data/blood";
    });
    auto* blood = static_cast<RecordingEffects*>(AssetStore::Add("data/blood", std::make_unique<RecordingEffects>()));
    for (Collider2D* part : {static_cast<Collider2D*>(vestCollider), static_cast<Collider2D*>(chestCollider)})
        part->GetGameObject().SetLayer(Layers::NameToLayer("BodyTriggers"));

    auto* shotgun = AssetStore::Load<WeaponCartridge>("data/cartridge_shotgun");
    ASSERT_NE(shotgun, nullptr) << (log->Messages().empty() ? "" : log->Messages().back().text);
    EXPECT_EQ(AssetStore::Load<WeaponCartridge>("data/cartridge_shotgun"), shotgun) << "one asset for every weapon";
    EXPECT_NE(dynamic_cast<WeaponBulletLine*>(shotgun), nullptr);
    ASSERT_EQ(shotgun->soundsHit.size(), 1u);
    EXPECT_EQ(shotgun->soundsHit[0].material.Get(), flesh);
    EXPECT_NE(shotgun->soundsHit[0].sound.Get(), nullptr);
    ASSERT_EQ(shotgun->effectsHits.Get(), blood);

    shotgun->Shot(*weapon, 20.0f);
    const WeaponSourceBullets& source = shotgun->sourceBullets;
    ASSERT_EQ(source.bullets, 8);
    const float pellet = source.damage / static_cast<float>(source.bullets);
    std::map<const Collider2D*, int> hitsOn;
    for (const HitBullet& h : blood->hits) {
        ++hitsOn[h.collider.Get()];
        EXPECT_FLOAT_EQ(h.damage, h.collider.Get() == vestCollider ? pellet : pellet * 0.5f);
    }
    EXPECT_EQ(hitsOn[vestCollider], source.bullets);
    EXPECT_EQ(hitsOn[chestCollider], source.bullets) << "every pellet passes the vest";
    EXPECT_FALSE(audio->IsPlaying()) << "the vest, struck first, has no sound";
    vestCollider->GetGameObject().SetActive(false);
    Step(1);
    shotgun->Shot(*weapon, 20.0f);
    EXPECT_TRUE(audio->IsPlaying()) << "pellets in flesh sound";
}

TEST_F(CartridgeShotTest, TheHitEffectsSwitchBelongsToItsWorld) {
    WeaponCartridge::SetEffectsHitIsEnabled(false);
    EXPECT_FALSE(WeaponCartridge::effectsHitIsEnabled());
    world.reset();
    world = std::make_unique<World>();
    EXPECT_TRUE(WeaponCartridge::effectsHitIsEnabled()) << "a new world starts with the hit effects on";
}

}  // namespace
}  // namespace dh::test
