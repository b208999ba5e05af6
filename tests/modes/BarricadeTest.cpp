/*
 * Plays two parts of the zombie mode from small scenes written as JSON: a barricade that wears
 * down, and a controller that sends waves as the player passes walls. LoadBarricade or LoadWaves
 * builds the scene and takes one step so its components start; the tests then strike the barricade
 * or move the player, and step again to see the result. The barricade's health is also kept in the
 * static ZombieBarricade::currentHealth, which carries over from level to level and so has to be
 * set before loading. A won level shows up as the name of the next scene.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "characters/ZombieTargets.h"
#include "modes/ManagerZombies.h"
#include "modes/ZombieBarricade.h"
#include "modes/ZombiesAreaWave.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "run/SettingsStartGame.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// Finds an object by its path whether it is shown or not.
GameObject* FindAny(const std::string& path) {
    // For "Barricade/Indicator/Bar" the root is "Barricade" and the rest, past the slash, is
    // "Indicator/Bar". A path without a slash gives the whole string as root, which is why the
    // search can stop early below.
    const std::string root = path.substr(0, path.find('/'));
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            // Only objects without a parent qualify, so a child of the same name cannot be
            // mistaken for the root. The first match is kept.
            if (!found && o.Name() == root && !o.GetTransform().Parent()) found = &o;
        },
        true);
    if (!found || root == path) return found;
    Transform* child = found->GetTransform().Find(path.substr(root.size() + 1));
    return child ? &child->GetGameObject() : nullptr;
}

// A barricade with its wall, its health bar and a control it hides while it stands.
class BarricadeTest : public SpawnFixture {
protected:
    void LoadBarricade() {
        // The arrays are spelled out with json::array because a braced list of pairs that begin
        // with a string would otherwise become an object.
        const json scene = {
            {"objects",
             json::array(
                 {{{"name", "Move"}},
                  {{"name", "Barricade"},
                   {"position", json::array({5, 0, 0})},
                   {"components", json::array({{{"type", "AudioSource"}, {"playOnAwake", false}},
                                               {{"type", "BoxCollider2D"}},
                                               {{"type", "ZombieBarricade"},
                                                {"indicatorHealth", "Barricade/Indicator/Bar"},
                                                {"animatorWall", "Barricade/Wall"},
                                                {"sourceAudio", "Barricade"},
                                                {"angleBreak", -10},
                                                {"targetPositionX", 1},
                                                {"buttonsControlls", json::array({"Move"})}}})},
                   {"children",
                    json::array({{{"name", "Wall"},
                                  {"components", json::array({{{"type", "SpriteRenderer"}},
                                                              {{"type", "AnimatorSprite"}, {"playStart", false}}})}},
                                 {{"name", "Indicator"},
                                  {"active", false},
                                  {"children", json::array({{{"name", "Bar"},
                                                             {"components",
                                                              json::array({{{"type", "SpriteRenderer"}}})}}})}}})}}})}};
        // A failed assertion leaves only this helper, not the test that called it, so tests check
        // Barricade() for null before they use it.
        ASSERT_TRUE(world->LoadSceneFromJson("barricade", scene, "barricade.json"));
        // One step lets the components start, which is when the barricade registers as a target
        // and hides the control.
        Step();
    }
    // Returns null both when the object is gone and when a fallen barricade has lost its
    // component.
    static ZombieBarricade* Barricade() {
        GameObject* o = GameObject::Find("Barricade");
        return o ? o->GetComponent<ZombieBarricade>() : nullptr;
    }
    // The indicator starts hidden, so it needs the search that includes inactive objects.
    static GameObject& Indicator() { return *FindAny("Barricade/Indicator"); }
    static GameObject& Wall() { return *GameObject::Find("Barricade/Wall"); }
};

TEST_F(BarricadeTest, TheRunsHealthIsRoundedHalvesToEven) {
    LoadBarricade();
    ASSERT_NE(Barricade(), nullptr);
    ZombieBarricade& barricade = *Barricade();
    EXPECT_EQ(ZombieTargets::barricade.Get(), &barricade);
    EXPECT_FALSE(FindAny("Move")->ActiveSelf());
    // 100 - 62.5 = 37.5 rounds to 38. One more point leaves 36.5, which rounds to 36 where plain
    // rounding up of halves would give 37. The barricade's own health keeps the fraction, so
    // rounding errors do not build up.
    barricade.OnStrikeZombie(62.5f);
    EXPECT_FLOAT_EQ(barricade.health, 37.5f);
    EXPECT_FLOAT_EQ(ZombieBarricade::currentHealth, 38.0f);
    barricade.OnStrikeZombie(1.0f);
    EXPECT_FLOAT_EQ(ZombieBarricade::currentHealth, 36.0f);
}

TEST_F(BarricadeTest, AHitShowsTheBarTiltsTheWallAndWobblesBackInAQuarterSecond) {
    LoadBarricade();
    ASSERT_NE(Barricade(), nullptr);
    ZombieBarricade& barricade = *Barricade();
    EXPECT_FALSE(Indicator().ActiveSelf());
    barricade.OnStrikeZombie(40.0f);
    EXPECT_TRUE(Indicator().ActiveSelf());
    // 60 of 100 health left gives a bar 0.6 wide.
    EXPECT_FLOAT_EQ(FindAny("Barricade/Indicator/Bar")->GetTransform().LocalScale().x, 0.6f);
    // The resting tilt is the break angle times the share of health lost: -10 x 0.4 = -4. The
    // wobble starts from a varying angle short of that, so only its range is checked.
    EXPECT_FLOAT_EQ(barricade.rotationWallEnd, -4.0f);
    EXPECT_GE(barricade.rotationWallStart, -3.0f);
    EXPECT_LE(barricade.rotationWallStart, -1.5f);
    // 13 steps are 0.26 s, just over the quarter second, so the wobble has ended and the wall
    // rests exactly at its end angle.
    Step(13, 0.02f);
    EXPECT_EQ(barricade.rotate, 0.0f);
    EXPECT_FLOAT_EQ(Wall().GetTransform().LocalRotation(), -4.0f);
}

TEST_F(BarricadeTest, NoDamageChangesNothing) {
    LoadBarricade();
    ASSERT_NE(Barricade(), nullptr);
    ZombieBarricade& barricade = *Barricade();
    // A strike of zero must return before it shows the bar, tilts the wall or plays a sound.
    barricade.OnStrikeZombie(0.0f);
    EXPECT_FALSE(Indicator().ActiveSelf());
    EXPECT_EQ(barricade.rotate, 0.0f);
    EXPECT_EQ(Wall().GetTransform().LocalRotation(), 0.0f);
    EXPECT_FALSE(GameObject::Find("Barricade")->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(BarricadeTest, FallingFreesTheZombiesAndGivesThePlayerHisControlsBack) {
    LoadBarricade();
    // 150 is more than the 100 it has; the run's health stops at 0 and does not become -50.
    Barricade()->OnStrikeZombie(150.0f);
    EXPECT_EQ(ZombieBarricade::currentHealth, 0.0f);
    EXPECT_FALSE(ZombieTargets::barricade);
    EXPECT_EQ(ZombieBarricade::onStage, nullptr);
    // The target and onStage are cleared within the strike itself, but the control, the component
    // and the indicator are checked after a step, since removal takes effect then.
    Step();
    EXPECT_TRUE(FindAny("Move")->ActiveSelf());
    EXPECT_EQ(Barricade(), nullptr);
    EXPECT_EQ(FindAny("Barricade/Indicator"), nullptr);
}

TEST_F(BarricadeTest, ABarricadeBrokenEarlierInTheRunLiesFallenAtOnceAndSilently) {
    // Set before the scene loads, because the barricade reads it as it starts. Exactly 0 means
    // already broken.
    ZombieBarricade::currentHealth = 0.0f;
    LoadBarricade();
    EXPECT_FALSE(ZombieTargets::barricade);
    // The audio source is removed, so there is nothing left that could play the sound of the fall.
    EXPECT_EQ(GameObject::Find("Barricade")->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(FindAny("Move")->ActiveSelf());
}

TEST_F(BarricadeTest, LoadedHealthOutsideTheRangeIsClamped) {
    // Too much health is cut to 100, but a negative value also gives a full 100 and not 0, since 0
    // would mean a broken barricade. A value in range is kept.
    for (const auto& [loaded, kept] : {std::pair{140.0f, 100.0f}, std::pair{-1.0f, 100.0f}, std::pair{55.0f, 55.0f}}) {
        ZombieBarricade::currentHealth = loaded;
        LoadBarricade();
        EXPECT_FLOAT_EQ(Barricade()->health, kept) << loaded;
        EXPECT_FLOAT_EQ(ZombieBarricade::currentHealth, kept) << loaded;
    }
}

// A wave level: a player the controller follows, two spawners and three walls.
class AreaWaveTest : public SpawnFixture {
protected:
    // The optional barricade is added to the scene only when given, so the wave tests run without
    // one by default.
    void LoadWaves(const json& barricade = nullptr) {
        json controller = {{"type", "ZombiesAreaWave"}, {"player", "Player"}, {"walls", json::array({2, 4, 6})},
                           {"finishWall", 8},           {"waveTime", 5},      {"sceneComplete", "sandbox"}};
        // The two spawners and the controller sit on the same object, Room. The spawners come
        // first, with totals 10 and 4, and Spawner(0) and Spawner(1) follow that order.
        json components = json::array();
        for (int total : {10, 4})
            components.push_back({{"type", "ManagerZombies"},
                                  {"total", total},
                                  {"limitOnStage", 7},
                                  {"periodAdd", 3},
                                  {"timeStart", 2},
                                  {"scaleSpeedMove", 1},
                                  {"scaleSpeedMoveMax", 2},
                                  {"zombies", json::array({Row("Walker", 1)})}});
        components.push_back(controller);
        // The walker lives under an inactive parent, so it serves as a template and does not act
        // in the scene itself.
        json objects = json::array(
            {{{"name", "Templates"},
              {"active", false},
              {"children",
               json::array({{{"name", "Walker"}, {"components", json::array({{{"type", "SpawnedZombieDouble"}}})}}})}},
             {{"name", "Player"}},
             {{"name", "Room"}, {"position", json::array({10, 0, 0})}, {"components", components}}});
        if (!barricade.is_null()) objects.push_back(barricade);
        ASSERT_TRUE(world->LoadSceneFromJson("waves", {{"objects", objects}}, "waves.json"));
        // Added after this scene has loaded, so loaded stays empty until the level sends the run
        // on to another scene.
        world->AddSceneLoadedListener([this](const std::string& name) { loaded = name; });
        Step();
    }
    static ZombiesAreaWave& Waves() { return *FindAny("Room")->GetComponent<ZombiesAreaWave>(); }
    static void PlayerAt(float x) { GameObject::Find("Player")->GetTransform().SetPosition({x, 0, 0}); }
    std::string loaded;
};

TEST_F(AreaWaveTest, NothingComesBeforeTheFirstWall) {
    LoadWaves();
    EXPECT_EQ(ManagerZombies::aliveSceneTotal, 0);
    Step(100);
    EXPECT_TRUE(Spawned().empty());
    // The controller holds the spawners back by setting their limit to 0 in place of the 7 from
    // the scene. The player is still at x = 0 and the first wall is at 2.
    EXPECT_EQ(Spawner(0).limitOnStage, 0);
    EXPECT_EQ(Spawner(0).numBreakLeg, -1);
}

TEST_F(AreaWaveTest, EachWallAddsAStrongerWaveUpToTheSpawnersOwnFigures) {
    LoadWaves();
    // The first wall is one of three, so each figure goes a third of the way from its start to the
    // spawner's own value.
    PlayerAt(2.5f);
    Step();
    EXPECT_EQ(Waves().currentWall, 1);
    EXPECT_EQ(Spawner(0).total, 4);         // ceil(1 + 9/3)
    EXPECT_EQ(Spawner(0).limitOnStage, 3);  // ceil(1 + 6/3)
    EXPECT_EQ(Spawner(1).total, 2);         // ceil(1 + 3/3)
    // The wait runs the other way: 3 is cut by a third to 2 here, and reaches 0 at the last wall.
    EXPECT_FLOAT_EQ(Spawner(0).periodAdd, 2.0f);
    // One step between walls lets the controller count each as it is passed.
    PlayerAt(4.5f);
    Step();
    PlayerAt(6.5f);
    Step();
    EXPECT_EQ(Waves().currentWall, 3);
    // At the third wall the share is 3/3, so the limit is the full 7 and the speed scale its
    // maximum of 2.
    EXPECT_EQ(Spawner(0).limitOnStage, 7);
    EXPECT_FLOAT_EQ(Spawner(0).periodAdd, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 2.0f);
    EXPECT_GE(Spawner(0).totalAlive(), 10);
}

TEST_F(AreaWaveTest, TheSpawnWaitShrinksOverTheWaveTime) {
    LoadWaves();
    PlayerAt(2.5f);
    Step();
    EXPECT_NEAR(Spawner(0).periodScale, 1.0f, 0.01f);
    // 125 steps are 2.5 s, half of the 5 s wave time. The next 200 bring it to 6.5 s, and the
    // scale must stop at exactly 0 and not turn negative.
    Step(125, 0.02f);
    EXPECT_NEAR(Spawner(0).periodScale, 0.5f, 0.01f);
    Step(200, 0.02f);
    EXPECT_EQ(Spawner(0).periodScale, 0.0f);
}

TEST_F(AreaWaveTest, ItFollowsThePlayerForwardOnly) {
    LoadWaves();
    // Read after loading, with the player at x = 0, so the start is the room's distance from the
    // player.
    const float start = GameObject::Find("Room")->GetTransform().Position().x;
    PlayerAt(3.0f);
    Step();
    EXPECT_FLOAT_EQ(GameObject::Find("Room")->GetTransform().Position().x, start + 3.0f);
    // Going back from 3 to 1 leaves the room where the furthest point reached has put it.
    PlayerAt(1.0f);
    Step();
    EXPECT_FLOAT_EQ(GameObject::Find("Room")->GetTransform().Position().x, start + 3.0f);
}

TEST_F(AreaWaveTest, ZombiesStillAliveDoNotHoldBackTheFinish) {
    // Set before the level loads, so that its reset at the finish can be seen.
    SettingsStartGame::gameMode = "barricade";
    LoadWaves();
    for (float x : {2.5f, 4.5f, 6.5f}) {
        PlayerAt(x);
        Step();
    }
    // Gives the spawners time to bring zombies on, so that the finish is really tried with some
    // alive. Passing the three walls alone does not end the level.
    Step(50);
    ASSERT_FALSE(Spawned().empty());
    EXPECT_EQ(loaded, "");
    // The finish wall is at 8, beyond the last wave wall at 6.
    PlayerAt(8.5f);
    Step(2);
    EXPECT_EQ(loaded, "sandbox");
    // Every level of this mode ends its run.
    EXPECT_EQ(SettingsStartGame::gameMode, SettingsStartGame::NONE);
}

TEST_F(AreaWaveTest, AStandingBarricadeWithItsWaveBeatenWinsTheLevel) {
    LoadWaves({{"name", "Barricade"}, {"components", json::array({{{"type", "ZombieBarricade"}}})}});
    // The player passes only the first wall and stays short of the finish, so the win can come
    // only from the beaten wave.
    PlayerAt(2.5f);
    Step(200);
    ASSERT_EQ(loaded, "");
    // Killing those present makes room for the rest of the wave, so the kill is repeated after
    // each 200 steps until none appear. The limit of 20 rounds ends the test if the spawners never
    // run dry.
    for (int round = 0; round < 20 && !Spawned().empty(); ++round) {
        for (SpawnedZombieDouble* zombie : Spawned()) zombie->Die();
        Step(200);
    }
    Step(2);
    EXPECT_EQ(loaded, "sandbox");
}

}  // namespace
}  // namespace dh::test
