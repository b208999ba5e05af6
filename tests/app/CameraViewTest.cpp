#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "modes/GameSavingPeople.h"
#include "modes/ManagerZombies.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

struct Area {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

// What the shipped levels show: the main camera's view and the room's painted wall.
class CameraViewTest : public GameFixture {
protected:
    void TearDown() override {
        Player::GodMode() = false;
        Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }

    static Area View() {
        const Camera& camera = *Camera::Main();
        const Vector3 at = camera.GetTransform().Position();
        const float half = camera.orthographicSize * camera.Aspect();
        return {at.x - half, at.x + half, at.y - camera.orthographicSize, at.y + camera.orthographicSize};
    }

    // The union of the room's background pieces as drawn now (they repeat along the view).
    static Area Painted() {
        Area painted;
        for (SpriteRenderer* piece : Object("Room/Walls").GetComponentsInChildren<SpriteRenderer>()) {
            const Sprite* sprite = piece->GetSprite();
            if (!sprite) continue;
            const Vector3 at = piece->GetTransform().Position();
            const Vector2 size = sprite->Size();
            const Vector2 pivot = sprite->PivotNormalized();
            painted.left = std::min(painted.left, at.x - pivot.x * size.x);
            painted.right = std::max(painted.right, at.x + (1.0f - pivot.x) * size.x);
            painted.bottom = std::min(painted.bottom, at.y - pivot.y * size.y);
            painted.top = std::max(painted.top, at.y + (1.0f - pivot.y) * size.y);
        }
        return painted;
    }

    static void ExpectInside(const Area& view, const Area& room, const std::string& where) {
        constexpr float slack = 0.01f;
        EXPECT_GE(view.left, room.left - slack) << where;
        EXPECT_LE(view.right, room.right + slack) << where;
        EXPECT_GE(view.bottom, room.bottom - slack) << where;
        EXPECT_LE(view.top, room.top + slack) << where;
    }

    static void Hold(const char* key, bool down) {
        Input::Enqueue({down ? InputEventKind::Key : InputEventKind::KeyUp, 0, {}, key});
    }
};

class EveryRoomWalk : public CameraViewTest, public testing::WithParamInterface<const char*> {};

// Walking to either end of the room: the view follows, never leaves the painted room, and the
// player's whole body stays in it.
TEST_P(EveryRoomWalk, KeepsThePlayerInViewAtBothEnds) {
    const std::string scene = GetParam();
    ASSERT_TRUE(world->LoadScene(scene));
    // No zombie comes to stand in his way (the walk is the camera's test, not the fight's),
    // and the level, still counting them, goes on.
    World::Current().ForEachObject([](GameObject& o) {
        for (ManagerZombies* spawner : o.GetComponents<ManagerZombies>()) spawner->quantity = 0;
    });
    world->Frame(1.0f / 60.0f);
    ASSERT_LT(Painted().left, Painted().right);
    // Half the player's width and a little more: his middle stays this far inside the view.
    constexpr float body = 0.5f;
    float farLeft = std::numeric_limits<float>::max();
    float farRight = std::numeric_limits<float>::lowest();
    for (const char* key : {"A", "D", "A"}) {
        Hold(key, true);
        for (int f = 0; f < 400; ++f) {
            world->Frame(1.0f / 60.0f);
            ASSERT_TRUE(Player::OnStage()) << scene << " ended while the player walked";
            const float x = Player::OnStage()->GetTransform().Position().x;
            const Area view = View();
            farLeft = std::min(farLeft, x);
            farRight = std::max(farRight, x);
            ExpectInside(view, Painted(), scene + " " + key + " frame " + std::to_string(f));
            ASSERT_GE(x - body, view.left) << scene << " walked off the left of the view, frame " << f;
            ASSERT_LE(x + body, view.right) << scene << " walked off the right of the view, frame " << f;
        }
        Hold(key, false);
        world->Frame(1.0f / 60.0f);
    }
    // He did walk both ways, and the view went with him to the right.
    EXPECT_LT(farLeft, 1.0f) << scene;
    EXPECT_GT(farRight, 9.0f) << scene;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryRoomWalk,
                         testing::Values("room_1", "room_3", "room_6", "crowd_2", "rescue_1", "training",
                                         "clearing_1"));

// The first person to die is shown close up, inside the painted room and not over the void
// beneath its floor.
TEST_F(CameraViewTest, TheRescueCloseUpStaysInsideThePaintedRoom) {
    InputReplay replay;
    ASSERT_TRUE(replay.Load("tests/app/rescue_run.jsonl"));
    replay.Attach();
    ASSERT_TRUE(world->LoadScene("main_menu"));
    float startSize = 0.0f;
    float closest = std::numeric_limits<float>::max();
    for (int f = 0; f < 520 && (scenes.size() < 5); ++f) {
        world->Frame(1.0f / 60.0f);
        if (scenes.back() != "rescue_1" || !Camera::Main()) continue;
        if (startSize == 0.0f) startSize = Camera::Main()->orthographicSize;
        const GameSavingPeople* rescue = GameSavingPeople::Scene();
        if (!rescue || !rescue->deadPerson) continue;
        closest = std::min(closest, Camera::Main()->orthographicSize);
        ExpectInside(View(), Painted(), "frame " + std::to_string(f));
    }
    ASSERT_GT(startSize, 0.0f) << "the rescue level never came";
    ASSERT_LT(closest, std::numeric_limits<float>::max()) << "nobody died in the recorded run";
    // It is a close-up: the view narrows on the body.
    EXPECT_LT(closest, startSize * 0.75f);
}

}  // namespace
}  // namespace dh::test
