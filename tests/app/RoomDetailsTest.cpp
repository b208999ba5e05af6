/*
 * Loads each listed level with room details on and then off, and compares what is left under
 * Room/Walls, Room/Furniture and Room/Decor. The first load supplies the wall count that the
 * second must match.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "run/RenderDetail.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The shipped levels of every mode, each dressed with decorations and furniture.
class RoomDetailsTest : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void LoadLevel(bool details) {
        // The setting is static and outlasts a scene, so it is set afresh before each load; the
        // frames after the load let the room settle.
        RenderDetail::EnableAll();
        if (!details) RenderDetail::DisableAll();
        ASSERT_TRUE(world->LoadScene(GetParam()));
        Step(3);
    }
    static int Pictures(const char* path) {
        int n = 0;
        // Renderers without a sprite are not counted, since they draw nothing.
        for (const SpriteRenderer* r : Object(path).GetComponentsInChildren<SpriteRenderer>()) n += r->sprite ? 1 : 0;
        return n;
    }
    static int Marks() {
        int n = 0;
        World::Current().ForEachObject([&n](GameObject& o) { n += o.GetComponent<RenderDetail>() ? 1 : 0; }, true);
        return n;
    }
};

TEST_P(RoomDetailsTest, RoomDetailsOffLeaveOnlyTheWalls) {
    LoadLevel(true);
    const int walls = Pictures("Room/Walls");
    ASSERT_GT(walls, 0);
    // Every furniture place keeps one of its pieces; a decoration may draw no picture.
    const size_t places = Object("Room/Furniture").Children().size();
    ASSERT_GT(places, 0u);
    // One picture for each place: four places give four pictures, so a second piece left in any
    // place would show.
    EXPECT_EQ(Pictures("Room/Furniture"), static_cast<int>(places));
    EXPECT_GT(Pictures("Room/Decor"), 0);
    // Even with details on, no RenderDetail component stays in the settled room.
    EXPECT_EQ(Marks(), 0);

    LoadLevel(false);
    EXPECT_EQ(Pictures("Room/Walls"), walls);
    // The furniture places themselves go, not just their pictures.
    EXPECT_TRUE(Object("Room/Furniture").Children().empty());
    EXPECT_TRUE(Object("Room/Decor").Children().empty());
    EXPECT_EQ(Marks(), 0);
}

// A level added here needs at least one wall picture, one furniture place and one decoration
// picture.
INSTANTIATE_TEST_SUITE_P(Levels, RoomDetailsTest,
                         ::testing::Values("room_1", "room_6", "barricade_2", "crowd_3", "rescue_1", "clearing_4",
                                           "training"));

}  // namespace
}  // namespace dh::test
