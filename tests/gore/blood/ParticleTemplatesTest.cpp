/*
 * Runs the real particle templates through the same ring a weapon uses and watches them play out.
 * Ring loads a template, fills a row with copies under a common holder, and OnHitBullet on that
 * row starts the next copy. Step then carries it to its end, and the log is read last so that
 * complaints from loading, hitting and playing are caught together.
 */
#include <string>

#include "animation/AnimationTypes.h"
#include "gore/blood/BloodSpray.h"
#include "gore/blood/CloudBlood.h"
#include "gore/blood/CloudSmokeHit.h"
#include "gore/blood/EffectHitMaterial.h"
#include "platform/core/AssetStore.h"
#include "platform/core/World.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

// The shipped particle templates with the generated art: each loads cleanly and, put in a
// hit-effect ring, plays its part and frees its slot.
class ParticleTemplatesTest : public BloodFixture {
protected:
    void SetUp() override {
        // Registered before a test calls Ring, because the templates are loaded from there.
        RegisterAnimationTypes();
        BloodFixture::SetUp();
        MakeBody({0, 1}, 0.0f);
        holder = GameObject::Create("Effects");
    }

    // A ring of `max` copies of the template, as a weapon's hit-effect row makes it.
    EffectHitMaterial Ring(const std::string& name, int max) {
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // recorded and an empty row returned. The callers' check of the ring size then stops the
        // test.
        auto* source = AssetStore::Load<GameObject>("templates/" + name);
        EXPECT_NE(source, nullptr) << name;
        EffectHitMaterial row;
        if (!source) return row;
        row.drops = source->GetComponent<BloodBase>();
        row.max = max;
        row.AddObjects(holder->GetTransform());
        return row;
    }

    void ExpectNoComplaints() const {
        // Two passes, so that errors are reported ahead of warnings.
        for (const LogMessage& m : log->Messages()) EXPECT_NE(m.level, LogLevel::Error) << m.text;
        for (const LogMessage& m : log->Messages()) EXPECT_NE(m.level, LogLevel::Warning) << m.text;
    }

    GameObject* holder = nullptr;
};

TEST_F(ParticleTemplatesTest, SprayFliesAndLeavesASmearFromTheArt) {
    EffectHitMaterial row = Ring("particle_blood_spray", 3);
    ASSERT_EQ(row.sceneBlood.size(), 3u);
    row.OnHitBullet(Hit({0, 1.2f}, {0.8f, 0.6f}));
    // The first hit on a fresh ring uses slot 0, which is why the tests look there.
    auto* spray = dynamic_cast<BloodSpray*>(row.sceneBlood[0].Get());
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->IsActiveAndEnabled());
    // 120 steps are 2.4 s, ample time for the spray to come down.
    Step(120, 0.02f);
    EXPECT_FALSE(spray->IsEnabled());
    const Sprite* smear = spray->renderOnFloor ? spray->renderOnFloor->GetSprite() : nullptr;
    ASSERT_NE(smear, nullptr);
    // Finding the prefix at position 0 means the name starts with it; the frame number after it
    // depends on when the spray landed.
    EXPECT_EQ(smear->Name().rfind("particle_blood_spray_floor_", 0), 0u) << smear->Name();
    ExpectNoComplaints();
}

TEST_F(ParticleTemplatesTest, CloudAndSmokePlayOutAndFreeTheirSlots) {
    EffectHitMaterial clouds = Ring("particle_blood_cloud", 2);
    EffectHitMaterial smoke = Ring("particle_smoke_hit", 2);
    ASSERT_EQ(clouds.sceneBlood.size(), 2u);
    ASSERT_EQ(smoke.sceneBlood.size(), 2u);
    clouds.OnHitBullet(Hit({0, 1.2f}));
    smoke.OnHitBullet(Hit({0, 1.2f}));
    BloodBase* cloud = clouds.sceneBlood[0].Get();
    BloodBase* puff = smoke.sceneBlood[0].Get();
    ASSERT_NE(dynamic_cast<CloudBlood*>(cloud), nullptr);
    ASSERT_NE(dynamic_cast<CloudSmokeHit*>(puff), nullptr);
    // The checks fall at 0.2 s, 2.2 s and 8.2 s: the cloud is up at the first and gone by the
    // second, while the smoke lasts past the second and is gone by the third.
    Step(10, 0.02f);
    EXPECT_TRUE(cloud->GetGameObject().ActiveInHierarchy());
    Step(100, 0.02f);
    EXPECT_FALSE(cloud->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(puff->GetGameObject().ActiveInHierarchy());  // the wound still smokes
    Step(300, 0.02f);
    EXPECT_FALSE(puff->GetGameObject().ActiveInHierarchy());
    ExpectNoComplaints();
}

}  // namespace
}  // namespace dh::test
