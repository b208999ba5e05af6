/*
 * Checks that damaged sprites are ready in levels reached without a loading screen. One test goes
 * through the start screen, waits for a zombie standing apart, shoots its head area until that
 * switches off, and compares the head's sprite before and after. The other loads each listed level
 * directly and asks the head lists for a damaged sprite after a single step. In both, getting the
 * source sprite back means that nothing was prepared.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/ZombieInHome.h"
#include "gore/areas/AreaDamage.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/AssetStore.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/app/GameFixture.h"
#include "tests/app/zombies/LabGun.h"

namespace dh::test {
namespace {

// A clearing room entered from its start screen, as the player enters it: there is no
// loading screen on that way.
class ClearingDamageTest : public GameFixture {
protected:
    // A living zombie with no other within a metre, so that a shot from above meets its
    // head first; the room lets two in at one spot.
    static ZombieInHome* LoneLivingZombie() {
        // Compares x only and ignores the dead. With living zombies at 2.0, 2.6 and 5.0 the first
        // two rule each other out and the third is returned; a gap of exactly 1.0 counts as apart.
        // Null means none stands apart yet, and the caller tries again on the next frame.
        for (const Ref<ZombieInHome>& z : ZombieInHome::entities()) {
            if (!z || z->isDead) continue;
            const float x = z->GetTransform().Position().x;
            bool alone = true;
            for (const Ref<ZombieInHome>& other : ZombieInHome::entities())
                if (other && other != z && !other->isDead && std::fabs(other->GetTransform().Position().x - x) < 1.0f)
                    alone = false;
            if (alone) return z.Get();
        }
        return nullptr;
    }
    // Finds the drawn head by its object's name, while HeadArea finds the part that takes hits by
    // its area name. Either gives null when nothing matches.
    static SpriteRenderer* Head(const ZombieInHome& zombie) {
        for (const Ref<SpriteRenderer>& r : zombie.spritesRigidbodies)
            if (r && r->GetGameObject().Name() == "Голова") return r.Get();
        return nullptr;
    }
    static AreaDamage* HeadArea(ZombieInHome& zombie) {
        for (const Ref<AreaDamage>& a : zombie.areas())
            if (a && a->areaName == "head") return a.Get();
        return nullptr;
    }
};

TEST_F(ClearingDamageTest, AZombieOfTheFirstRoomShowsADamageStageWhenShotInTheHead) {
    ASSERT_TRUE(world->LoadScene("clearing_start"));
    Step(2);
    Press("Canvas/Start Screen/Start");
    ZombieInHome* zombie = nullptr;
    // Waits up to 1200 frames, or 20 seconds, and looks for a zombie only once the room itself is
    // the active scene.
    for (int f = 0; f < 60 * 20 && !zombie; ++f) {
        Step(1, 1.0f / 60.0f);
        if (world->ActiveScene().Name() == "clearing_1") zombie = LoneLivingZombie();
    }
    ASSERT_NE(zombie, nullptr) << "no zombie came into clearing_1";
    Step(1, 1.0f / 60.0f);  // it starts and can be hit
    EXPECT_GT(SpriteWithDamage::sprites.size(), 0u) << "damaged copies are prepared";

    SpriteRenderer* head = Head(*zombie);
    AreaDamage* area = HeadArea(*zombie);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(area, nullptr);
    Sprite* const before = head->GetSprite();
    ScriptedTurret& gun = LabGun::Add();
    for (int shot = 0; shot < 6 && area->IsEnabled(); ++shot) {
        // The aim is taken afresh for each shot, since the head may have moved, and the gun fires
        // straight down from three units above it.
        const Vector2 at = area->GetWorldPosition();
        LabGun::Shoot(gun, at + Vector2{0.0f, 3.0f}, at);
    }
    ASSERT_FALSE(area->IsEnabled()) << "the head area fired";
    Sprite* const after = head->GetSprite();
    EXPECT_NE(after, before) << "the head shows a damage stage";
    // Being different from before is not enough: the new sprite must also trace back to a source
    // other than itself.
    EXPECT_NE(SpriteWithDamage::GetSourceSprite(after), after) << "a prepared damaged copy";
}

class LevelWithoutLoadingScreen : public GameFixture, public ::testing::WithParamInterface<const char*> {};

// Each kind's head list, by its first damage: prepared once the level has woken.
TEST_P(LevelWithoutLoadingScreen, PreparesEveryKindsDamagedSpritesAsItWakes) {
    ASSERT_TRUE(world->LoadScene(GetParam()));
    Step(1);
    for (const char* kind : {"walker", "runner", "brute", "crawler"}) {
        const auto* list = AssetStore::Load<ListDamagesSprites>(std::string("data/damages_") + kind + "_head");
        ASSERT_NE(list, nullptr) << kind;
        ASSERT_FALSE(list->damages.empty()) << kind;
        Sprite* source = list->spriteSource.Get();
        // GetSprite is asked for the first damage in the list, which is why an empty list has to
        // fail above.
        EXPECT_NE(list->GetSprite(source, list->damages.front().idDamage), source) << kind << " in " << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWithoutLoadingScreen,
                         ::testing::Values("clearing_1", "clearing_2", "clearing_3", "clearing_4", "clearing_5",
                                           "training", "range"));

}  // namespace
}  // namespace dh::test
