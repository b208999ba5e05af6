/*
 * Plays the first room with real zombies and checks the counter and the ways a run goes on: a
 * cleared room, a death with lives left and a death with the last one. StartRun puts the run's
 * state into the statics of SettingsStartGame and loads the room. The tests then kill zombies or
 * the player, step frames until the expected scene is active, and read the outcome from the same
 * statics.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ZombieInHome.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombiesInRoom.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The first room of the room mode as it ships, played with the real player and zombies.
class RoomLevelTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    // A run of the room mode at `corridor` with `lives`, in the first room.
    void StartRun(int corridor, int lives) {
        // Mode, corridor and lives are set before the scene loads because no start screen has run
        // to set them.
        SettingsStartGame::GameMode() = "room";
        SettingsStartGame::CurrentCorridor() = corridor;
        SettingsStartGame::NumLives() = lives;
        ASSERT_TRUE(world->LoadScene("room_1"));
        Step(1, tick);
    }
    static std::vector<ZombieInHome*> LivingZombies() {
        std::vector<ZombieInHome*> found;
        World::Current().ForEachObject([&](GameObject& o) {
            auto* zombie = o.GetComponent<ZombieInHome>();
            if (zombie && !zombie->isDead) found.push_back(zombie);
        });
        return found;
    }
    std::vector<ZombieInHome*> WaitForZombies() const {
        // Returns at once if a zombie already lives, and otherwise waits up to ten seconds; the
        // list may still be empty.
        for (int f = 0; f < 600 && LivingZombies().empty(); ++f) world->Frame(tick);
        return LivingZombies();
    }
    // Needs a player on stage and god mode off: under god mode isDead stays false and the loop
    // would not end. No frame passes between the strikes, so he cannot regenerate.
    static void KillThePlayer() {
        Player& player = *Player::OnStage();
        while (!player.isDead) player.StrikeZombie();
    }
    bool PlayUntil(const std::string& scene, int frames) const {
        // Stops at the first frame in which the scene is active; the name is read again
        // afterwards, so arriving on the last frame counts too.
        for (int f = 0; f < frames && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }
    // The object may carry several spawners, so the value is summed over them. The plain function
    // pointer accepts only lambdas that capture nothing.
    static int Spawners(int (*each)(const ManagerZombies&)) {
        int sum = 0;
        for (const ManagerZombies* spawner : Object("Zombies").GetComponents<ManagerZombies>()) sum += each(*spawner);
        return sum;
    }
};

TEST_F(RoomLevelTest, TheCounterShowsTheZombiesLeftFromTheStartAndAsTheyDie) {
    StartRun(0, 3);
    const int total = ManagerZombies::AliveSceneTotal();
    ASSERT_GT(total, 1);
    Step(4, tick);
    EXPECT_EQ(TextOf("Canvas/Level/Zombies/Count"), std::to_string(total)) << "long before the first check";
    std::vector<ZombieInHome*> zombies = WaitForZombies();
    ASSERT_FALSE(zombies.empty());
    zombies.front()->Death();
    Step(2, tick);
    // The count starts from the whole room's total, including zombies that have not come in yet,
    // so one death lowers it by exactly one.
    EXPECT_EQ(TextOf("Canvas/Level/Zombies/Count"), std::to_string(total - 1));
}

TEST_F(RoomLevelTest, AClearedRoomGoesToTheNextCorridorWithItsKills) {
    StartRun(2, 3);
    const int total = ManagerZombies::AliveSceneTotal();
    // Zombies come in over time, so each round kills those now alive and plays up to a second
    // more. The list is fetched anew each round, as the dead may be gone after a frame.
    for (int round = 0; round < 40 && world->ActiveScene().Name() == "room_1"; ++round) {
        for (ZombieInHome* zombie : WaitForZombies()) zombie->Death();
        PlayUntil("room_start", 60);
    }
    EXPECT_TRUE(PlayUntil("room_start", 60 * 15)) << "the check, the title's delay and the title";
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 3);
    // Equal to the total at the start: each zombie counts once, however many rounds it took.
    EXPECT_EQ(SettingsStartGame::Kills(), total);
    EXPECT_EQ(ZombiesInRoom::currentNum(), "") << "a cleared room leaves no zombies to remember";
}

TEST_F(RoomLevelTest, DeathWithLivesLeftReplaysAndRemembersTheZombies) {
    StartRun(4, 2);
    Step(10, tick);
    // Counted before the death, while the room and its spawners still exist; the number is later
    // expected back as text.
    const int left = Spawners([](const ManagerZombies& s) { return s.totalAlive(); });
    KillThePlayer();
    EXPECT_TRUE(PlayUntil("room_start", 600));
    EXPECT_EQ(SettingsStartGame::NumLives(), 1);
    EXPECT_EQ(SettingsStartGame::GameMode(), "room");
    // The corridor is unchanged, unlike after a cleared room, where 2 became 3.
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 4);
    EXPECT_EQ(SettingsStartGame::Scores(), 0) << "the room's score is lost";
    EXPECT_EQ(ZombiesInRoom::currentNum(), std::to_string(left));
}

TEST_F(RoomLevelTest, DeathWithTheLastLifeEndsTheRun) {
    StartRun(1, 1);
    Step(10, tick);
    KillThePlayer();
    EXPECT_TRUE(PlayUntil("main_menu", 600));
    EXPECT_EQ(SettingsStartGame::NumLives(), 0);
    // With the last life gone no mode is left to go on with, whereas a death with lives left keeps
    // "room".
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
}

}  // namespace
}  // namespace dh::test
