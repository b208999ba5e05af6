/*
 * Replays scripted input from the main menu through a start scene to a fight, then reads the
 * result window and the save to see what the run left. Play drives the frames, and its watch
 * callback samples state that is gone once the fight's scene has been replaced. The fixture's list
 * of loaded scenes decides when a replay ends and is compared as a whole in the full runs. Those
 * runs call PlayerPrefsFile::Reset before checking the save, so that the values come from what was
 * written. The repair test uses no script and calls the shop component itself.
 */
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombieBarricade.h"
#include "modes/minefield/Mine.h"
#include "modes/minefield/MineStock.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "screens/RepairBarricade.h"
#include "screens/StoreWeapons.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The modes whose run is one level, from the main menu, played by scripted input files with
// a fixed seed.
class OneLevelRunTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The expected labels are Russian, so the language is fixed here and does not depend on
        // the machine.
        Application::SetSystemLanguage("Russian");
    }
    // Plays the script from `scene` until it ends or `until` has loaded; `watch` looks at
    // every frame.
    void Play(const std::string& script, const std::string& scene, const std::string& until, int frames,
              const std::function<void()>& watch = {}) {
        InputReplay replay;
        ASSERT_TRUE(replay.Load(script));
        // Attached before the scene loads, so the script is in place for the first frame.
        replay.Attach();
        ASSERT_TRUE(world->LoadScene(scene));
        // The start scene is the first entry in the list, so at least two are needed before the
        // last one is compared. Without that, a run from main_menu back to main_menu would end
        // before its first frame. The frame limit bounds a script that never arrives: 8000 frames
        // are about 133 seconds of game time, after which the caller's scene check fails.
        for (int f = 0; f < frames && (scenes.size() < 2 || scenes.back() != until); ++f) {
            world->Frame(1.0f / 60.0f);
            if (watch) watch();
            // Keeps the first text seen on the barricade's start screen and stops looking once
            // there is one, since that label is gone by the end of the run.
            if (!startHealth.empty() || scenes.back() != "barricade_start") continue;
            if (GameObject* text = GameObject::Find("Canvas/Start Screen/Barricade"))
                startHealth = text->GetComponent<Text>()->text;
        }
        // The screen that came in settles.
        for (int f = 0; f < 30; ++f) world->Frame(1.0f / 60.0f);
    }
    // Feeds the failure messages, so a run that went astray shows the way it took.
    std::string Scenes() const {
        std::string all;
        for (const std::string& name : scenes) all += name + " ";
        return all;
    }
    // A missing object gives a marker text, so the comparison fails with a readable value. An
    // object that is found must carry a Text.
    static std::string TextOf(const char* path) {
        GameObject* o = GameObject::Find(path);
        return o ? o->GetComponent<Text>()->text : "<none>";
    }
    // Empty until the barricade's start screen has shown its health.
    std::string startHealth;
};

TEST_F(OneLevelRunTest, AHeldBarricadeEndsTheRunInTheResultAndOpensTheNextLevel) {
    // A damaged save line for the barricade reads as a whole barricade.
    PlayerPrefsFile::SetString("barricade_barricadeHealth", "4x!");
    PlayerPrefsFile::Save();
    // The run ends in the scene it starts from, so the menu has to be loaded a second time.
    Play("tests/app/barricade_run.jsonl", "main_menu", "main_menu", 8000);
    const std::vector<std::string> expected = {"main_menu", "barricade_start", "barricade_level", "barricade_1",
                                               "main_menu"};
    ASSERT_EQ(scenes, expected) << Scenes();
    // The damaged value must not be read as its leading 4.
    EXPECT_EQ(startHealth, "100");

    // The run is over, its keys gone; the level held opens the next one and the best stays.
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("barricade_barricadeHealth"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("barricade_numOfLives"));
    // The default of -1 tells a missing key from a stored number. A stored 1 makes the next run
    // play barricade_2, as a later test shows.
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.barricade", -1), 1);
    const int best = PlayerPrefsFile::GetInt("barricade_scoresBest", -1);
    EXPECT_GT(best, 0);
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
    // The score in the window must be the one saved as the best.
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Scores"), "Очки: " + std::to_string(best));
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Wave"), "Волна: 2");
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Kills"), "Убито: " + std::to_string(SettingsStartGame::Kills()));
    EXPECT_EQ(GameObject::Find("Canvas/Menu/Результат/Frame/Room"), nullptr);
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Title"), "Уровень пройден");
}

// The wall broken down, the player walked back, fought his way past the last walls and
// crossed the finish alive: the level is won all the same.
TEST_F(OneLevelRunTest, AFallenBarricadeThenTheFinishReachedWinsTheLevel) {
    // Set once and kept, as the fall is a passing moment of the fight.
    bool fell = false;
    // Overwritten in each fight frame that has a player on stage, so it ends with the last state
    // seen before the scene went.
    bool aliveAtTheEnd = false;
    Play("tests/app/barricade_fall_run.jsonl", "main_menu", "main_menu", 8000, [&] {
        if (scenes.back() != "barricade_1") return;
        // Both signs are needed in the same frame: no barricade on stage and its health at zero.
        fell = fell || (ZombieBarricade::OnStage() == nullptr && ZombieBarricade::CurrentHealth() == 0.0f);
        if (const Player* stage = Player::OnStage().Get()) aliveAtTheEnd = !stage->IsDead();
    });
    const std::vector<std::string> expected = {"main_menu", "barricade_start", "barricade_level", "barricade_1",
                                               "main_menu"};
    ASSERT_EQ(scenes, expected) << Scenes();
    EXPECT_TRUE(fell);
    EXPECT_TRUE(aliveAtTheEnd);

    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("barricade_barricadeHealth"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("barricade_numOfLives"));
    // The same value as for a barricade that held, so losing the wall does not cost the next
    // level.
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.barricade", -1), 1);
    const int best = PlayerPrefsFile::GetInt("barricade_scoresBest", -1);
    EXPECT_GT(best, 0);
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Title"), "Уровень пройден");
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Scores"), "Очки: " + std::to_string(best));
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Wave"), "Волна: 4");
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Kills"), "Убито: " + std::to_string(SettingsStartGame::Kills()));
}

// Mines bought on the start screen are tossed in the fight, go off among the zombies, and
// leave the stock spent in the save.
TEST_F(OneLevelRunTest, MinesBoughtBeforeTheFightAreLaidAndSpent) {
    PlayerPrefsFile::SetInt("money", 500);
    PlayerPrefsFile::Save();
    // Sets, because the same mine is met in frame after frame and must count once. The pointers
    // serve as identities and are not followed after the run, when the objects may be gone.
    std::set<const Mine*> laid;
    std::set<const Mine*> exploded;
    // Negative means not sampled yet, so the balance is taken in the first fight frame, before the
    // fight can add to it.
    int moneyAtFight = -1;
    Play("tests/app/minefield_run.jsonl", "main_menu", "main_menu", 8000, [&] {
        if (moneyAtFight < 0 && scenes.back() == "barricade_1") moneyAtFight = StoreWeapons::Money();
        World::Current().ForEachObject([&](GameObject& o) {
            const Mine* mine = o.GetComponent<Mine>();
            if (!mine) return;
            laid.insert(mine);
            if (mine->CurrentPhase() == Mine::Phase::Exploded) exploded.insert(mine);
        });
    });
    const std::vector<std::string> expected = {"main_menu", "barricade_start", "barricade_level", "barricade_1",
                                               "main_menu"};
    ASSERT_EQ(scenes, expected) << Scenes();
    // Two pmn at 60 each: 500 - 120 = 380.
    EXPECT_EQ(moneyAtFight, 380);
    EXPECT_EQ(laid.size(), 2u);
    EXPECT_EQ(exploded.size(), 2u);

    PlayerPrefsFile::Reset();
    // A spent stock stays in the save as a written 0; the key is not removed.
    EXPECT_EQ(PlayerPrefsFile::GetString("barricade.mine.pmn"), "0");
    EXPECT_FALSE(PlayerPrefsFile::HasKey("room.mine.pmn"));
    // A lower bound, since the fight itself may bring money in.
    EXPECT_GE(PlayerPrefsFile::GetInt("money"), 380);
    const int best = PlayerPrefsFile::GetInt("barricade_scoresBest", -1);
    EXPECT_GT(best, 0);
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Scores"), "Очки: " + std::to_string(best));
}

TEST_F(OneLevelRunTest, TheNextRunPlaysTheFurthestLevelReached) {
    PlayerPrefsFile::SetInt("statisticMax.barricade", 1);
    PlayerPrefsFile::Save();
    // The script of the full barricade run again, stopped as soon as the fight's scene has loaded.
    // With 1 saved as the furthest level, the same presses lead to barricade_2 instead of
    // barricade_1.
    Play("tests/app/barricade_run.jsonl", "main_menu", "barricade_2", 400);
    EXPECT_EQ(scenes.back(), "barricade_2") << Scenes();
}

TEST_F(OneLevelRunTest, ACrowdBeatenEndsTheRunInTheResultAndOpensTheNextLevel) {
    Play("tests/app/crowd_run.jsonl", "main_menu", "main_menu", 8000);
    const std::vector<std::string> expected = {"main_menu", "crowd_start", "crowd_level", "crowd_1", "main_menu"};
    ASSERT_EQ(scenes, expected) << Scenes();
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("crowd_numOfLives"));
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.crowd", -1), 1);
    const int best = PlayerPrefsFile::GetInt("crowd_scoresBest", -1);
    EXPECT_GT(best, 0);
    // An exact number can be expected because the seed and the script are fixed.
    EXPECT_EQ(SettingsStartGame::Kills(), 14);
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Scores"), "Очки: " + std::to_string(best));
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Kills"), "Убито: 14");
    EXPECT_EQ(GameObject::Find("Canvas/Menu/Результат/Frame/Wave"), nullptr);
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Title"), "Уровень пройден");
    // The level the run reached has its own line; the other modes' lines stay hidden.
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Level crowd/Text"), "Уровень: 0");
    EXPECT_EQ(GameObject::Find("Canvas/Menu/Результат/Frame/Level rescue/Text"), nullptr);
}

TEST_F(OneLevelRunTest, ARescueRunScoresThePeopleSavedAndEndsInTheResult) {
    Play("tests/app/rescue_run.jsonl", "main_menu", "main_menu", 8000);
    const std::vector<std::string> expected = {"main_menu", "rescue_start", "rescue_level", "rescue_1", "main_menu"};
    ASSERT_EQ(scenes, expected) << Scenes();
    // The time scale is global and outlives a scene, so a run that left it changed would slow or
    // stop the menu.
    EXPECT_EQ(Time::timeScale, 1.0f);
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("rescue_numOfLives"));
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Scores"), "Очки: " + std::to_string(SettingsStartGame::ScoresBest()));
    EXPECT_EQ(SettingsStartGame::ScoresBest(), PlayerPrefsFile::GetInt("rescue_scoresBest", -1));
    // This run is lost: the result says so and no further level opens.
    EXPECT_EQ(TextOf("Canvas/Menu/Результат/Frame/Title"), "Игра окончена");
    // A lost run does not write the key at all, not even as 0.
    EXPECT_FALSE(PlayerPrefsFile::HasKey("statisticMax.rescue"));
}

// The repair shop of the start screen against the store's balance.
TEST_F(OneLevelRunTest, RepairsCostMoneyStopAtFullAndAreSaved) {
    ASSERT_TRUE(world->LoadScene("barricade_start"));
    world->Frame(1.0f / 60.0f);
    RepairBarricade* repair = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            if (auto* r = o.GetComponent<RepairBarricade>()) repair = r;
        },
        true);
    ASSERT_NE(repair, nullptr);
    // The shipped values are checked before one is changed, since the sums below rest on them.
    ASSERT_EQ(repair->cost, 150);
    ASSERT_EQ(repair->sizeRecoveryHelath, 25);
    // A step of 30 takes 85 to 115, past the full 100, so the repair has to stop at the limit. The
    // shipped 25 would give 110 and test the same rule with a smaller overshoot.
    repair->sizeRecoveryHelath = 30;

    StoreWeapons::Money(100);
    // CurrentHealth hands out a reference, so the test can set the health directly.
    ZombieBarricade::CurrentHealth() = 85.0f;
    // 100 does not cover the cost of 150, so neither health nor money may change.
    repair->RepairAddHealth();
    EXPECT_EQ(ZombieBarricade::CurrentHealth(), 85.0f);
    EXPECT_EQ(StoreWeapons::Money(), 100);

    StoreWeapons::Money(400);
    // The full price is taken although 15 points are enough to fill the bar: 400 - 150 = 250.
    repair->RepairAddHealth();
    EXPECT_EQ(ZombieBarricade::CurrentHealth(), 100.0f);
    EXPECT_EQ(StoreWeapons::Money(), 250);
    EXPECT_EQ(PlayerPrefsFile::GetString("barricade_barricadeHealth"), "100");

    // At full health it only blinks: three flips a 0.15 s apart, then shown.
    repair->RepairAddHealth();
    EXPECT_EQ(StoreWeapons::Money(), 250);
    GameObject& bar = repair->healthIndicator->GetGameObject();
    // The first flip comes with the call itself, so the bar is hidden before a frame has run.
    EXPECT_FALSE(bar.ActiveSelf());
    // One second, well past the 0.45 s that three intervals take.
    for (int f = 0; f < 60; ++f) world->Frame(1.0f / 60.0f);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_EQ(repair->SignalsLeft(), 0);
}

}  // namespace
}  // namespace dh::test
