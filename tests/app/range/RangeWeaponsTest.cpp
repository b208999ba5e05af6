/*
 * Plays the shipped player against one walker in a small scene built in code, in fixed frames of
 * 1/60 s. Recorded input drives the weapon tests through Replay, while the strike and kick tests
 * step the world themselves and leave the walker to come closer. Both sides are then judged by
 * their state: health, death, the weapon in hand and the fire in flight. Input and UiSystem are
 * installed on the world before the scene loads and must be reset before the world goes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "characters/ZombieInHome.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponFireRocket.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The shipped player facing one walker 7 m to his right, seen by a fixed camera at 100
// pixels per metre on a 1280 x 720 screen; the range's number keys take the weapons.
class RangeWeaponsTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAllTypes();
        WorldFixture::SetUp();
        Screen::SetSize(1280, 720);
        Input::Install(*world);
        UiSystem::Install(*world);
        // The numbers fit together: an orthographic size of 3.6 shows 7.2 m of height, and 720
        // pixels over 7.2 m make 100 per metre. The walker at x = 3 stands 7 m from the player at
        // x = -4. The ragdoll floor is 1 m thick around y = -20.5, so its top lies at -20, far
        // below the figures at -2.9.
        const nlohmann::json objects = nlohmann::json::array({
            {{"name", "Main Camera"},
             {"tag", "MainCamera"},
             {"position", {0, 0, -10}},
             {"components", {{{"type", "Camera"}, {"orthographicSize", 3.6}}}}},
            {{"name", "Ragdoll Floor"},
             {"layer", "Floor"},
             {"position", {0, -20.5, 0}},
             {"components", {{{"type", "BoxCollider2D"}, {"size", {400, 1}}}}}},
            {{"template", "player"}, {"name", "Player"}, {"position", {-4, -2.9, 0}}},
            {{"template", "zombies/walker"}, {"name", "Walker"}, {"position", {3, -2.9, 0}}},
            {{"name", "Range"}, {"components", {{{"type", "WeaponRange"}}}}},
        });
        // On failure the first log message is printed, as it is likely to name the cause; an empty
        // log is guarded, since front() needs an element.
        ASSERT_TRUE(world->LoadSceneFromJson("range_test", {{"objects", objects}}, "range_test.json"))
            << (log->Messages().empty() ? std::string() : log->Messages().front().text);
        zombie = GameObject::Find("Walker")->GetComponent<ZombieInHome>();
        ASSERT_NE(zombie, nullptr);
    }
    // Undoes SetUp backwards: the UI and the input were installed on the world, so they go before
    // it does.
    void TearDown() override {
        UiSystem::Reset();
        Input::Reset();
        WorldFixture::TearDown();
    }

    // Replays tests/app/range/NAME.jsonl for `frames` frames of 1/60 s.
    void Replay(const std::string& name, int frames) {
        // Local to this call, so its source is removed below before it goes out of scope. Steps a
        // test makes after Replay therefore get no input from the recording.
        InputReplay replay;
        ASSERT_TRUE(replay.Load("tests/app/range/" + name + ".jsonl"));
        const int source = replay.Attach();
        // `frames` is an upper limit: the loop ends as soon as the walker dies, which spares the
        // tests the rest of the recording.
        for (int f = 0; f < frames && !zombie->isDead; ++f) Step(1, 1.0f / 60.0f);
        Input::RemoveSource(source);
    }

    // Set by SetUp and owned by the scene; Replay reads it on every frame.
    ZombieInHome* zombie = nullptr;
};

class EveryWeaponClass : public RangeWeaponsTest, public ::testing::WithParamInterface<const char*> {};

// The parameter serves twice, as the name of the recording and as the ID the weapon in hand must
// have at the end. The limit of 900 frames gives each weapon 15 s for the kill.
TEST_P(EveryWeaponClass, ScriptedInputKillsTheWalker) {
    const std::string weapon = GetParam();
    Replay(weapon, 900);
    const Player* player = Player::OnStage().Get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->CurrentWeapon(), nullptr);
    EXPECT_EQ(player->CurrentWeapon()->ID, weapon);
    EXPECT_TRUE(zombie->isDead) << weapon << " did not kill the walker";
    EXPECT_FALSE(player->isDead);
    EXPECT_GT(player->moneyHits(), 0.0f) << "hits earn money";
}

// Held down, the flamethrower throws one jet of fire: every gob in flight reaches back to
// the one behind it, with no gap between them.
TEST_F(RangeWeaponsTest, TheFlamethrowerThrowsOneUnbrokenStream) {
    Replay("flamer", 100);  // a second of fire
    // The stage list also holds other rockets and may hold empty references, hence the test for
    // both before a gob is taken.
    std::vector<const WeaponFireRocket*> flying;
    for (const Ref<WeaponFireRocket>& gob : WeaponFireRocket::OnStage())
        if (gob && gob->GetGameObject().Name() == "Fire") flying.push_back(gob.Get());
    // Four gobs give at least three pairs to compare; with fewer than two the loop below would
    // pass without checking anything.
    ASSERT_GE(flying.size(), 4u);  // the walker 7 m away stops the jet short
    // The stage list is not relied on for order. The jet flies to the right, so after sorting by x
    // the gob at i - 1 is the one right behind gob i.
    std::ranges::sort(flying, [](const auto* a, const auto* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    for (std::size_t i = 1; i < flying.size(); ++i) {
        const Transform& ahead = flying[i]->GetTransform();
        const Sprite* drawn = flying[i]->render->GetSprite();
        ASSERT_NE(drawn, nullptr);
        // A gob's head is its position; its tail reaches back the drawn length behind the pivot.
        const float tail = drawn->Pivot().x / drawn->PixelsPerUnit() * ahead.LocalScale().x;
        // Measured from head to head. With heads at 2.0 and 2.5 the gap is 0.5, and a tail of 0.8
        // reaches past the gob behind, while a tail of 0.4 would leave a hole.
        const float gap = ahead.Position().x - flying[i - 1]->GetTransform().Position().x;
        EXPECT_LT(gap, tail) << "a gap in the stream before gob " << i;
    }
}

// A weapon added here also needs a recording of the same name in tests/app/range.
INSTANTIATE_TEST_SUITE_P(Range, EveryWeaponClass,
                         ::testing::Values("pistol", "ak12", "shotgun", "crossbow", "rpg", "flamer", "axe"));

TEST_F(RangeWeaponsTest, StrikesKillThePlayerAndTheListenerHearsOnce) {
    int deaths = 0;
    Player::ListenersDeath() = [&deaths] { ++deaths; };
    const Player* player = Player::OnStage().Get();
    ASSERT_NE(player, nullptr);
    int struckFrames = 0;
    int lastHealth = player->health;
    // Gives the walker at most 1800 frames, or 30 s, so a walker that never arrives fails the test
    // instead of hanging it.
    for (int f = 0; f < 60 * 30 && !player->isDead; ++f) {
        Step(1, 1.0f / 60.0f);
        // Counts the frames in which health fell, not the amount lost; two strikes in one frame
        // would count as one.
        if (player->health < lastHealth) ++struckFrames;
        lastHealth = player->health;
    }
    ASSERT_TRUE(player->isDead) << "the walker's strikes kill the idle player";
    EXPECT_EQ(struckFrames, 6) << "six strikes of one sixth each";
    // Ten more seconds with the body on stage, to show that the listener is not called again.
    Step(600, 1.0f / 60.0f);  // the walker eats on
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(player->canvas->GetGameObject().ActiveSelf()) << "the controls go with the player";
    EXPECT_EQ(Player::IdLastWeaponMain(), "");
}

TEST_F(RangeWeaponsTest, KickReachesTheAttackingWalker) {
    Player* player = Player::OnStage().Get();
    ASSERT_NE(player, nullptr);
    PlayerMove* move = player->mover.Get();
    ASSERT_NE(move, nullptr);
    // The walker comes up and strikes once.
    for (int f = 0; f < 60 * 20 && player->health == 6; ++f) Step(1, 1.0f / 60.0f);
    // A strike received proves that the walker is within reach, which the kick below depends on.
    ASSERT_LT(player->health, 6);
    move->PlayStrikeLeg();
    // Half a second, long enough for the kick to pass its hit window; the flag checked next is
    // cleared by a hit.
    Step(30, 1.0f / 60.0f);  // through the hit window
    EXPECT_FALSE(move->playSoundHit) << "the kick landed on the walker";
    EXPECT_FALSE(zombie->isDead);
}

}  // namespace
}  // namespace dh::test
