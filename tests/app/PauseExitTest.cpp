#include <gtest/gtest.h>

#include <string>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* pauseMenu = "Canvas/Level/Pause/Paused/Frame/Menu";

// Where a fight of a run leads, and what the run has left, once the level is gone.
struct FightEnd {
    std::string scene;
    int lives = 0;
    int deaths = 0;
};

class PauseExitTest : public GameFixture {
protected:
    // Loads `level` as the third-life fight of a run of `mode`, past the pause's refusal.
    void Enter(const std::string& mode, const std::string& level) {
        SettingsStartGame::GameMode() = mode;
        SettingsStartGame::NumLives() = 3;
        PlayerPrefsFile::DeleteKey(mode + "_deaths");
        ASSERT_TRUE(world->LoadScene(level));
        Step(160);
        ASSERT_NE(Player::OnStage().Get(), nullptr);
    }
    FightEnd Leave(const std::string& mode, const std::string& level) {
        EXPECT_TRUE(StepUntil([&] { return World::Current().ActiveScene().Name() != level; }, 60.0));
        return {World::Current().ActiveScene().Name(), SettingsStartGame::NumLives(),
                PlayerPrefsFile::GetInt(mode + "_deaths", 0)};
    }
    void PauseAndPressMenu() {
        Input::Enqueue({InputEventKind::Key, 0, {}, "Escape"});
        Step();
        Press(pauseMenu);
    }
};

// Walking out of a fight through the pause ends it as a death does: the same scene next,
// the same lives and deaths left in the run.
TEST_F(PauseExitTest, LeavingThroughTheMenuCostsWhatDyingCosts) {
    const struct {
        const char* mode;
        const char* level;
    } fights[] = {{"room", "room_1"},
                  {"barricade", "barricade_1"},
                  {"crowd", "crowd_1"},
                  {"rescue", "rescue_1"},
                  {"clearing", "clearing_1"}};
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.level);
        Enter(fight.mode, fight.level);
        Player::OnStage()->Death();
        const FightEnd died = Leave(fight.mode, fight.level);

        Enter(fight.mode, fight.level);
        PauseAndPressMenu();
        const FightEnd left = Leave(fight.mode, fight.level);
        EXPECT_EQ(left.scene, died.scene);
        EXPECT_EQ(left.lives, died.lives);
        EXPECT_EQ(left.deaths, died.deaths);
    }
}

TEST_F(PauseExitTest, InTheRoomModeTheMenuTakesALife) {
    Enter("room", "room_1");
    PauseAndPressMenu();
    const FightEnd left = Leave("room", "room_1");
    EXPECT_EQ(left.scene, "room_start");
    EXPECT_EQ(left.lives, 2);
    EXPECT_EQ(left.deaths, 1);
}

// Outside a run (training) the menu leads straight out, costing nothing.
TEST_F(PauseExitTest, OutsideARunTheMenuLeavesAtOnce) {
    Enter(SettingsStartGame::NONE, "training");
    PauseAndPressMenu();
    Step(2);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "training_start");
}

}  // namespace
}  // namespace dh::test
