/*
 * Takes shipped weapons from their templates and drives them through a simulated trigger, checking
 * that they fire, hit, reload and find their assets. Frame is the one path for trigger input: it
 * reports changes of the trigger, advances the world and then shoots if the weapon is ready. The
 * general test runs with every weapon name listed at the end. The shotgun fixture builds on the
 * same setup and follows the shell-by-shell reload through the animation ranges being played.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ShotTargetRegistry.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/support/TestBody.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponsTypes.h"

namespace dh::test {
namespace {

// Every weapon the game ships, taken from its template and fired the way the player
// fires it, at a body standing in front of the muzzle.
class WeaponContentTest : public WorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        RegisterWeaponsTypes();
        WorldFixture::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>()->orthographicSize = 3.6f;
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        auto* original = AssetStore::Load<GameObject>(std::string("templates/weapon_") + GetParam());
        ASSERT_NE(original, nullptr) << log->Messages().size();
        weapon = Instantiate(*original)->GetComponent<WeaponHands>();
        ASSERT_NE(weapon, nullptr);
        // The axe gets its target close by, with the near face at 0.95; the others shoot at one
        // whose near face is at 3.65.
        target = Body(weapon->ID == "axe" ? 1.3f : 4.0f);
    }

    TestEntity* Body(float x) {
        GameObject* o = GameObject::Create("Target");
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        // Large enough that seconds of continuous fire should not kill the target, while any
        // damage still shows as a drop.
        e->health = 100000.0f;
        auto* part = GameObject::Create("Torso", &o->GetTransform());
        part->SetLayer(Layers::NameToLayer("BodyTriggers"));
        part->GetTransform().SetPosition({x, 0});
        auto* box = part->AddComponent<BoxCollider2D>();
        box->SetSize({0.7f, 2.0f});
        box->SetTrigger(true);
        box->SetSharedMaterial(AssetStore::Load<PhysicsMaterial2D>("physics/flesh"));
        o->SetActive(true);
        ShotTargetRegistry::AddEntityTriggers(*e);
        return e;
    }

    // One frame with the trigger as given, then the player's question and shot; the
    // player's trigger counts when pulled with rounds in and no reload running.
    bool Frame(bool trigger) {
        if (trigger != held) {
            // The weapon hears of the trigger only when it changes, and the assignment inside the
            // call remembers the new state for the next frame.
            weapon->OnKeyShot(held = trigger);
            // Decided at the moment of change and then kept. A pull on an empty magazine or during
            // a reload therefore stays without fire even after the reload ends, until the trigger
            // is released and pulled again.
            firing = trigger && weapon->Magazine() > 0 && !weapon->stateReload;
        }
        Step(1);
        // Asked after the step, so the pause between shots has already advanced by this frame.
        if (!weapon->IsReady(firing)) return false;
        weapon->Shot(10.0f);
        return true;
    }

    WeaponHands* weapon = nullptr;
    TestEntity* target = nullptr;
    bool held = false;
    bool firing = false;
};

TEST_P(WeaponContentTest, FiresReloadsAndHitsWhatIsInFront) {
    weapon->OnSwitchWeapon(true, false);
    int shots = 0;
    // Pull and release for four seconds: semi-automatic weapons fire on each pull.
    for (int frame = 0; frame < 200; ++frame)
        if (Frame(frame % 8 < 4)) ++shots;
    EXPECT_GE(shots, 3);
    Frame(false);
    // Two more seconds let projectiles in flight arrive and a running reload finish before the
    // results are read.
    Step(100);
    EXPECT_FALSE(target->hits.empty()) << "nothing reached the body";
    EXPECT_LT(target->health, 100000.0f);
    EXPECT_FALSE(weapon->stateReload) << "a reload that never ends";
    // A weapon with no magazine limit has nothing to reload, so this part is skipped for it.
    if (weapon->magazineMax > 0) {
        weapon->SetMagazine(0);
        // The trigger was released above, so this is a fresh pull and the weapon is told of it.
        Frame(true);
        EXPECT_TRUE(weapon->stateReload) << "an empty trigger starts the reload";
        Frame(false);
        for (int frame = 0; frame < 400 && weapon->stateReload; ++frame) Frame(false);
        EXPECT_EQ(weapon->Magazine(), weapon->magazineMax);
    }
    EXPECT_FALSE(log->Contains("not found")) << "a missing asset";
}

// The shipped shotgun loads one shell at a time; the trigger stops the loading.
class ShippedShotgunTest : public WeaponContentTest {
protected:
    // Starts the reload from `magazine` rounds: from empty the trigger starts it.
    void StartReloadFrom(int magazine) {
        weapon->OnSwitchWeapon(true, false);
        // The same weapon is used for many rounds in one test, so a reload left over from the
        // previous round is ended before the magazine is set.
        weapon->StopReload();
        weapon->SetMagazine(magazine);
        if (magazine == 0) Frame(true);
        else ASSERT_TRUE(weapon->StartReload());
        // Releases the trigger, so that a later Frame(true) counts as a new pull and can interrupt
        // the loading.
        Frame(false);
        ASSERT_TRUE(weapon->stateReload);
    }
    // The ranges the reload plays, in order, until it ends.
    std::vector<std::string> RunReload() {
        std::vector<std::string> ranges;
        for (int frame = 0; frame < 900 && weapon->stateReload; ++frame) {
            const std::string& now = weapon->animator->currentAnimation;
            // Notes a range when it differs from the one before, so repeats in a row collapse:
            // add, another, another, bolt is recorded as add, another, bolt.
            if (ranges.empty() || ranges.back() != now) ranges.push_back(now);
            Frame(false);
        }
        EXPECT_FALSE(weapon->stateReload) << "a reload that never ends";
        return ranges;
    }
};

TEST_P(ShippedShotgunTest, TriggerStopsTheLoadingAfterAnyShell) {
    const KeyframeAnimationName& names = weapon->keyframe;
    for (const int start : {0, 1}) {
        // The pump closes a reload begun empty; otherwise the loading just completes.
        const std::string& closing = start == 0 ? names.bolt.name : names.completeBullet.name;
        // Stops one short of full because the shell in hand still goes in after the pull. With a
        // magazine of 6 and an empty start, pulls after 1 to 5 shells should leave 2 to 6.
        for (int loaded = start + 1; loaded < weapon->magazineMax; ++loaded) {
            // A fatal failure inside the helper returns from the helper alone; this wrapper makes
            // it end the test as well.
            ASSERT_NO_FATAL_FAILURE(StartReloadFrom(start));
            for (int frame = 0; frame < 600 && weapon->Magazine() < loaded; ++frame) Frame(false);
            // One more frame lets the animation move on from the finished shell to the next one.
            Frame(false);
            ASSERT_EQ(weapon->animator->currentAnimation, names.anotherBullet.name) << start << " to " << loaded;
            Frame(true);
            EXPECT_EQ(weapon->animator->currentAnimation, closing) << start << " to " << loaded;
            // Holds the trigger for two more frames and then lets go. The pull came during the
            // reload, so Frame does not treat it as firing, and the count below is not reduced by
            // a shot.
            for (int frame = 0; frame < 600 && weapon->stateReload; ++frame) Frame(frame < 2);
            EXPECT_EQ(weapon->Magazine(), loaded + 1) << "the shell in hand goes in, no more";
        }
    }
}

TEST_P(ShippedShotgunTest, UninterruptedLoadingFillsTheMagazineAndClosesAsItBegan) {
    const KeyframeAnimationName& names = weapon->keyframe;
    // Covers an empty magazine, a partly filled one and one that lacks a single shell.
    for (const int start : {0, 2, weapon->magazineMax - 1}) {
        ASSERT_NO_FATAL_FAILURE(StartReloadFrom(start));
        const std::vector<std::string> ranges = RunReload();
        EXPECT_EQ(weapon->Magazine(), weapon->magazineMax) << "from " << start;
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges.front(), names.addBullet.name) << "from " << start;
        const bool oneMore = std::find(ranges.begin(), ranges.end(), names.anotherBullet.name) != ranges.end();
        // The repeating range is due only when more than one shell is missing: with a magazine of
        // 6, a start at 2 needs it and a start at 5 does not.
        EXPECT_EQ(oneMore, start + 1 < weapon->magazineMax) << "from " << start;
        EXPECT_EQ(ranges.back(), start == 0 ? names.bolt.name : names.completeBullet.name) << "from " << start;
    }
}

// Tests of the base fixture are not run for a derived one, which is why the shotgun is also named
// in the list below.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedShotgunTest, ::testing::Values("shotgun"));

INSTANTIATE_TEST_SUITE_P(Shipped, WeaponContentTest,
                         ::testing::Values("pistol", "deagle", "ak12", "shotgun", "crossbow", "rpg", "flamer", "axe"));

}  // namespace
}  // namespace dh::test
