/*
 * Builds a small room from JSON around the shipped player template and gives tests the geometry to
 * aim his weapon. Load must come first, since the helpers for the weapon and its arm go through
 * `player`. LeaveAndForget clears that pointer, so they need a new Load afterwards.
 */
#include "tests/app/ShippedPlayerFixture.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace dh::test {

void ShippedPlayerFixture::Load() {
    const nlohmann::json objects = {{{"name", "Main Camera"},
                                     {"tag", "MainCamera"},
                                     {"position", {0, 0, -10}},
                                     {"components", {{{"type", "Camera"}, {"orthographicSize", 3.6}}}}},
                                    {{"template", "player"}, {"name", "Player"}, {"position", {0, -2.9, 0}}}};
    ASSERT_TRUE(world->LoadSceneFromJson("player_room", {{"objects", objects}}, "player_room.json"));
    Step(1, frame);
    player = Object("Player").GetComponent<Player>();
    ASSERT_NE(player, nullptr);
}

bool ShippedPlayerFixture::RunSwitch() {
    for (int frame = 0; frame < 120 && player->IsSwitchingWeapon(); ++frame) Step(1, frame);
    return !player->IsSwitchingWeapon();
}

Vector2 ShippedPlayerFixture::AimPoint(float degrees, float distance) const {
    // Works in the space of the arm's parent, so the arm's present rotation plays no part. At 0
    // degrees and distance 2 the point is (arm.x + 2, arm.y + bolt.y), then taken to the world.
    const float r = degrees * Mathf::Deg2Rad;
    const Vector3 arm = Arm().LocalPosition();
    return Arm().Parent()->TransformPoint(
        {arm.x + distance * std::cos(r), arm.y + Held().bolt.y + distance * std::sin(r)});
}

Vector2 ShippedPlayerFixture::ScreenOf(Vector2 world) {
    const Vector3 screen = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

void ShippedPlayerFixture::LeaveAndForget() {
    ASSERT_TRUE(world->LoadSceneFromJson("empty_room", {{"objects", nlohmann::json::array()}}, "empty_room.json"));
    Step(1, frame);
    // Cleared after the empty room is in place, so that what was handed over on leaving the old
    // room goes too.
    WorldState<PlayerCarry>() = {};
    player = nullptr;
}

}  // namespace dh::test
