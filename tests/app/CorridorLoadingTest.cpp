/*
 * Checks how the loading screen of the shipped room_level scene picks a room, prepares its damage
 * lists and reports a room it can't load. Each test sets the static run settings before it loads
 * the scene, because the room follows from the corridor number at that load. The tests then read
 * the loading component directly, or run frames until its bar, its error text or the next scene
 * shows the outcome.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gore/sprites/ListDamagesSprites.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "screens/transitions/LoadingGameObject.h"
#include "tests/app/GameFixture.h"
#include "tests/support/ShippedAssetsCopy.h"

namespace dh::test {
namespace {

// The room mode's loading screen as it ships: it opens the room of the run's corridor.
class CorridorLoadingTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    // Points the corridor loader among `objects` at the one room "no_such_room".
    static void SetCorridorRooms(nlohmann::json& objects) {
        // Goes down through children at every depth. The braced string becomes a JSON array of one
        // entry, and since corridor numbers are clamped to the list, every corridor then leads to
        // that room.
        for (nlohmann::json& object : objects) {
            if (object.contains("components"))
                for (nlohmann::json& component : object["components"])
                    if (component.value("type", "") == "CorridorScene") component["scenes"] = {"no_such_room"};
            if (object.contains("children")) SetCorridorRooms(object["children"]);
        }
    }
    static std::string Opens() { return Object("Canvas/Loading").GetComponent<LoadingGameObject>()->openScene; }
    bool PlayUntil(const std::string& scene, int frames) const {
        for (int f = 0; f < frames && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }
};

TEST_F(CorridorLoadingTest, EachCorridorOpensItsRoomAndLaterOnesTheLast) {
    // The number is a zero-based index clamped to six rooms: 5 is the last, 9 falls back to it and
    // -3 rises to 0.
    const struct {
        int corridor;
        const char* scene;
    } cases[] = {{0, "room_1"}, {1, "room_2"}, {5, "room_6"}, {9, "room_6"}, {-3, "room_1"}};
    for (const auto& c : cases) {
        SettingsStartGame::CurrentCorridor() = c.corridor;
        ASSERT_TRUE(world->LoadScene("room_level"));
        EXPECT_EQ(Opens(), c.scene) << c.corridor;
    }
}

// The shipped damage lists are prepared several damages a frame, in far fewer frames than
// one a frame would take, while the bar still fills in steps.
TEST_F(CorridorLoadingTest, TheRoomsDamagesArePreparedSeveralAFrameUnderAMovingBar) {
    SettingsStartGame::CurrentCorridor() = 0;
    ASSERT_TRUE(world->LoadScene("room_level"));
    const LoadingGameObject& loading = *Object("Canvas/Loading").GetComponent<LoadingGameObject>();
    std::size_t damages = 0;
    for (const auto& step : loading.objects)
        if (const auto* list = dynamic_cast<const ListDamagesSprites*>(step.Get())) damages += list->damages.size();
    ASSERT_GT(damages, 20u);
    std::set<float> partialBars;
    int frames = 0;
    while (loading.percent < 1.0f && frames < 1000) {
        world->Frame(tick);
        ++frames;
        // Only widths strictly between empty and full count, and the set drops repeats, so its
        // size is the number of distinct steps the bar was seen at.
        if (const float width = loading.progressBar->sizeDelta.x; width > 0.0f && width < loading.startSize)
            partialBars.insert(width);
    }
    // With 21 damages, the fewest the assertion above lets through, 21 / 3 gives 7, so loading has
    // to finish within 6 frames.
    EXPECT_LT(static_cast<std::size_t>(frames), damages / 3) << damages << " damages";
    EXPECT_GE(partialBars.size(), 2u) << frames << " frames";
}

TEST_F(CorridorLoadingTest, ARoomThatCannotBeLoadedIsReportedAndTheStartScreenFollows) {
    const ShippedAssetsCopy assets(dataDir / "assets");
    // The edit has to come before LoadScene, which reads the scene's rooms.
    assets.Change("scenes/room_level.json", [](nlohmann::json& scene) { SetCorridorRooms(scene["objects"]); });
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::CurrentCorridor() = 2;
    ASSERT_TRUE(world->LoadScene("room_level"));
    const std::string reason = "Комната не загружается: no_such_room";
    for (int f = 0; f < 600 && !log->Contains(reason); ++f) world->Frame(tick);
    EXPECT_TRUE(log->Contains(reason));
    EXPECT_EQ(TextOf("Canvas/Loading/Error"), reason);
    EXPECT_TRUE(PlayUntil("room_start", 600));
    EXPECT_EQ(SettingsStartGame::GameMode(), "room");
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 2);
}

}  // namespace
}  // namespace dh::test
