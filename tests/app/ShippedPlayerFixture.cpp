#include "tests/app/ShippedPlayerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace dh::test {

void ShippedPlayerFixture::Load() {
    const nlohmann::json objects = {{{"name", "Main Camera"},
                                     {"tag", "MainCamera"},
                                     {"position", {0, 0, -10}},
                                     {"components", {{{"type", "Camera"}, {"orthographicSize", 3.6}}}}},
                                    {{"template", "player"}, {"name", "Player"}, {"position", {0, -2.9, 0}}}};
    ASSERT_TRUE(world->LoadSceneFromJson("player_room", {{"objects", objects}}, "player_room.json"));
    Step(1, 1.0f / 60.0f);
    player = Object("Player").GetComponent<Player>();
    ASSERT_NE(player, nullptr);
}

void ShippedPlayerFixture::LeaveAndForget() {
    ASSERT_TRUE(world->LoadSceneFromJson("empty_room", {{"objects", nlohmann::json::array()}}, "empty_room.json"));
    Step(1, 1.0f / 60.0f);
    Player::ResetStatics();
    player = nullptr;
}

}  // namespace dh::test
