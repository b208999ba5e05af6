/*
 * Loads a loading screen whose CorridorScene component picks a room from a list by the static
 * corridor number, then checks the pick and the way back when the room cannot be loaded. Load
 * builds the screen from JSON, Opens reads which scene was picked, and Step runs frames when the
 * loading itself has to go on. The corridor and the game mode are statics of SettingsStartGame, so
 * a test sets them before it calls Load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "modes/CorridorScene.h"
#include "modes/ModesTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "run/SettingsStartGame.h"
#include "screens/transitions/LoadingGameObject.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

class CorridorSceneTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
    }
    // A loading screen for the levels `scenes`, going back to the sandbox on a failure.
    void Load(const json& scenes) {
        json loading = {
            {"name", "Loading"},
            {"components", json::array({{{"type", "LoadingGameObject"}},
                                        {{"type", "CorridorScene"},
                                         {"scenes", scenes},
                                         {"loader", "Loading"},
                                         {"errorText", "Loading/Error"},
                                         {"sceneOnError", "sandbox"}}})},
            {"children",
             json::array({{{"name", "Error"}, {"active", false}, {"components", json::array({{{"type", "Text"}}})}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("loading", {{"objects", json::array({loading})}}, "loading.json"));
    }
    static std::string Opens() { return GameObject::Find("Loading")->GetComponent<LoadingGameObject>()->openScene; }
};

TEST_F(CorridorSceneTest, EachCorridorOpensItsRoomAndLaterOnesTheLast) {
    const struct {
        int corridor;
        const char* scene;
    } cases[] = {{0, "a"}, {1, "b"}, {2, "c"}, {9, "c"}, {-3, "a"}};
    // The number is held to the list at both ends: with three scenes, corridor 9 gives "c" and -3
    // gives "a". No frame is stepped before Opens, so the pick has to be made by the time the load
    // returns.
    for (const auto& c : cases) {
        SettingsStartGame::currentCorridor = c.corridor;
        Load(json::array({"a", "b", "c"}));
        EXPECT_EQ(Opens(), c.scene) << c.corridor;
    }
}

TEST_F(CorridorSceneTest, ARoomThatCannotBeLoadedIsReportedAndTheStartScreenFollows) {
    SettingsStartGame::gameMode = "room";
    SettingsStartGame::currentCorridor = 2;
    Load(json::array({"no_such_room"}));
    Step(10);
    EXPECT_TRUE(log->Contains("Комната не загружается: no_such_room"));
    EXPECT_EQ(GameObject::Find("Loading/Error")->GetComponent<Text>()->text, "Комната не загружается: no_such_room");
    Step(200);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "sandbox");
    // Falling back to the start screen is not a game over: the mode and the corridor must survive
    // it.
    EXPECT_EQ(SettingsStartGame::gameMode, "room");
    EXPECT_EQ(SettingsStartGame::currentCorridor, 2);
}

}  // namespace
}  // namespace dh::test
