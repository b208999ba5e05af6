/*
 * Loads zombie spawners from JSON, runs frames, and checks how many copies reach the stage, which
 * templates they come from and how the counters answer. Living zombies are doubles holding the
 * listener their spawner gave them, so a test causes a death, a disappearance or broken legs by
 * calling the double, and the spawner changes its fields at once. Per-spawner figures are read
 * from the spawner itself, while the alive total and the kills are static and cover the whole
 * scene.
 */
#include <gtest/gtest.h>

#include <map>

#include "modes/ManagerZombies.h"
#include "platform/core/GameObject.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

class ManagerZombiesTest : public SpawnFixture {};

TEST_F(ManagerZombiesTest, WithoutWaitsTheFirstSpawnComesAtActivation) {
    Load({{{"timeStart", 0},
           {"periodAdd", 0},
           {"quantity", 2},
           {"limitOnStage", 2},
           {"total", 10},
           {"randomPosition", false},
           {"positions", json::array({json::array({0, 0}), json::array({1, 2})})},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Step(1);
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 2u);
    // Spawn points are in the spawner's space; the room stands at x = 10.
    EXPECT_FLOAT_EQ(spawned[0]->GetTransform().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(spawned[1]->GetTransform().Position().x, 11.0f);
    EXPECT_FLOAT_EQ(spawned[1]->GetTransform().Position().y, 2.0f);
    // The total counts zombies still to come: 10 less the 2 just spawned leaves 8. The scene's
    // alive total adds the 2 on stage back in, which is why it still reads 10.
    EXPECT_EQ(Spawner(0).total, 8);
    EXPECT_EQ(Spawner(0).numAttack, 2);
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), 10);
}

TEST_F(ManagerZombiesTest, StageLimitIsCutToTheTotalAndKeepsTheStageFromFillingUp) {
    Load({{{"timeStart", 0},
           {"periodAdd", 0.5},
           {"limitOnStage", 7},
           {"total", 3},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Step(1);
    EXPECT_EQ(Spawner(0).limitOnStage, 3);

    // The limit of 2 is far below the total of 50, so it is the stage limit that stops spawning
    // here and not an exhausted total.
    Load({{{"timeStart", 0},
           {"periodAdd", 0.5},
           {"limitOnStage", 2},
           {"total", 50},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Step(200);
    EXPECT_EQ(Spawned().size(), 2u);
    Spawned()[0]->Die();
    Step(30);
    EXPECT_EQ(Spawned().size(), 3u);  // the dead one stays in the scene, a new one came
    // The death lowered the count to 1, which opened a place, and the replacement brought it back
    // to 2.
    EXPECT_EQ(Spawner(0).numAttack, 2);
    EXPECT_EQ(ManagerZombies::Kills(), 1);
}

TEST_F(ManagerZombiesTest, ASpentSpawnerSharesItsStagePlaces) {
    const json spent = {{"timeStart", 0},    {"periodAdd", 0}, {"quantity", 5},
                        {"limitOnStage", 5}, {"total", 5},     {"zombies", json::array({Row("Walker", 1)})}};
    // The late start keeps this spawner from spawning in the single frame run below, so its limit
    // can change only through the places it is given.
    const json waiting = {
        {"timeStart", 1000}, {"limitOnStage", 3}, {"total", 100}, {"zombies", json::array({Row("Runner", 1)})}};
    Load({spent, waiting});
    Step(1);
    EXPECT_EQ(Spawner(0).limitOnStage, 0);
    // The spent spawner hands over its 5 places: 3 + 5 = 8.
    EXPECT_EQ(Spawner(1).limitOnStage, 8);

    Load({spent, waiting, waiting});
    Step(1);
    // Five places between two spawners give 2 each, 3 + 2 = 5, and the odd place goes to neither.
    EXPECT_EQ(Spawner(1).limitOnStage, 5);
    EXPECT_EQ(Spawner(2).limitOnStage, 5);
}

TEST_F(ManagerZombiesTest, LoweredWeightsPickEachTemplateAsOftenAsItsWeight) {
    Load({{{"timeStart", 0},
           {"periodAdd", 0},
           {"quantity", 4},
           {"limitOnStage", 4},
           {"total", 4},
           {"randomEntity", false},
           {"zombies", json::array({Row("Walker", 3), Row("Runner", 1)})}}});
    // A pick costs a template 1 of its weight, so Walker goes from 3 to 0 in three picks and
    // Runner from 1 to 0 in one.
    EXPECT_FLOAT_EQ(Spawner(0).zombies[0].sizeLowerPriority, 1.0f);
    Step(1);
    std::map<std::string, int> picks;
    for (const SpawnedZombieDouble* zombie : Spawned()) ++picks[zombie->GetGameObject().Name()];
    EXPECT_EQ(picks["Walker"], 3);
    EXPECT_EQ(picks["Runner"], 1);
    EXPECT_FLOAT_EQ(Spawner(0).zombies[0].priority, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).zombies[1].priority, 0.0f);

    // With every weight spent the last template is the pick.
    Spawner(0).total = 2;
    // The four spawns used up the total, so both figures are raised to give the direct call below
    // zombies and places to work with.
    Spawner(0).limitOnStage = 10;
    Spawner(0).CreateEntity(2);
    EXPECT_EQ(Spawner(0).newZombie->Name(), "Runner");
}

TEST_F(ManagerZombiesTest, AZombieThatDiesAndIsDestroyedIsCountedOnce) {
    Load({{{"timeStart", 0},
           {"periodAdd", 0},
           {"quantity", 2},
           {"total", 2},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Step(1);
    ASSERT_EQ(Spawned().size(), 2u);
    Spawned()[0]->Die();
    // The second report about the same zombie must change nothing: the alive total drops from 2 to
    // 1 once, with one kill.
    Spawned()[0]->Vanish();
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), 1);
    EXPECT_EQ(ManagerZombies::Kills(), 1);
    // Vanishing without a death lowers the alive total but is no kill.
    Spawned()[1]->Vanish();
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), 0);
    EXPECT_EQ(ManagerZombies::Kills(), 1);
    EXPECT_EQ(Spawner(0).numAttack, 0);
}

TEST_F(ManagerZombiesTest, FromTheFifthCrawlerOnEachFreesAStagePlaceUntilItIsGone) {
    Load({{{"timeStart", 0},
           {"periodAdd", 0},
           {"quantity", 6},
           {"limitOnStage", 6},
           {"total", 6},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Step(1);
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 6u);
    // The first four crawlers leave the limit at 6; the fifth raises it to 7, and its death takes
    // that extra place back.
    for (int i = 0; i < 4; ++i) spawned[static_cast<size_t>(i)]->BreakLegs();
    EXPECT_EQ(Spawner(0).limitOnStage, 6);
    spawned[4]->BreakLegs();
    EXPECT_EQ(Spawner(0).limitOnStage, 7);
    spawned[4]->Die();
    EXPECT_EQ(Spawner(0).limitOnStage, 6);
    spawned[0]->Die();  // an early crawler took no place
    EXPECT_EQ(Spawner(0).limitOnStage, 6);
}

TEST_F(ManagerZombiesTest, AnEmptiedStageWaitsBeforeRefilling) {
    Load({{{"timeStart", 0},
           {"periodAdd", 10},
           {"limitOnStage", 1},
           {"total", 5},
           {"zombies", json::array({Row("Walker", 1)})}}});
    Spawner(0).CreateEntity(1);
    Spawner(0).timerAdd = 9.0f;
    Spawned()[0]->Die();
    // The death of the last zombie on stage sets the timer back from 9 to 4, against a period of
    // 10.
    EXPECT_FLOAT_EQ(Spawner(0).timerAdd, 4.0f);
}

TEST_F(ManagerZombiesTest, LongPeriodsGrowShortOnesStay) {
    Load({{{"periodAdd", 2.5}}, {{"periodAdd", 2}}});
    Spawner(0).AddTimePeriod(0.1234f);
    Spawner(1).AddTimePeriod(0.5f);
    // 2.5 + 0.1234 = 2.6234 is kept to three decimals, while a period of 2 does not grow at all.
    EXPECT_FLOAT_EQ(Spawner(0).periodAdd, 2.623f);
    EXPECT_FLOAT_EQ(Spawner(1).periodAdd, 2.0f);
}

TEST_F(ManagerZombiesTest, MissingTemplatesNeverSpawnAndKeepTheRoomBusy) {
    Load({{{"timeStart", 0}, {"periodAdd", 0}, {"total", 3}}});
    Step(10);
    EXPECT_TRUE(Spawned().empty());
    // Nothing spawns, so the total of 3 is never used up and still counts as alive.
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), 3);
}

}  // namespace
}  // namespace dh::test
