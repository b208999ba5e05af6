#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "characters/AlivePersonBehaviour.h"
#include "characters/ZombieInHome.h"
#include "modes/GameSavingPeople.h"
#include "modes/ManagerZombies.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

constexpr const char* counterPath = "Canvas/Level/Zombies/Count";

// The shipped fighting levels, each opened on its own and played by a player who cannot be
// hurt, shoots the nearest zombie, holds fire while a person to be saved is in the way and
// now and then kicks a zombie that stands close.
class LevelsPlayedOutTest : public GameFixture {
protected:
    void TearDown() override {
        Player::GodMode() = false;
        GameFixture::TearDown();
    }

    // Known by name as well: a body gets its behaviour only when it starts.
    static bool IsPerson(const ZombieInHome& body) {
        return body.GetGameObject().Name().rfind("Person", 0) == 0 ||
               dynamic_cast<const AlivePersonBehaviour*>(body.entityBehaviour.get()) != nullptr;
    }

    // The living body nearest to the player: a zombie, or with `people` a person to be saved.
    static const ZombieInHome* Nearest(float playerX, bool people) {
        const ZombieInHome* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Ref<ZombieInHome>& entry : ZombieInHome::entities()) {
            const ZombieInHome* body = entry.Get();
            if (!body || body->isDead || !body->body || IsPerson(*body) != people) continue;
            const float d = std::fabs(body->body->Position().x - playerX);
            if (d < best) {
                best = d;
                nearest = body;
            }
        }
        return nearest;
    }

    // One frame of the player's hands, as the mouse and keys give them.
    static void Fight(int frame) {
        const Player* player = Player::OnStage().Get();
        const Camera* camera = Camera::Main();
        if (!player || !camera) return;
        const float x = player->GetTransform().Position().x;
        const ZombieInHome* zombie = Nearest(x, false);
        if (!zombie) {
            // A held trigger would shoot the next person who walks in.
            Input::Enqueue({InputEventKind::Release, 0, Input::MousePosition(), ""});
            return;
        }
        const Vector3 chest = zombie->body->Position();
        const ZombieInHome* person = Nearest(x, true);
        const bool clear = !person || std::fabs(person->body->Position().x - x) > std::fabs(chest.x - x) + 0.5f;
        const Vector3 screen = camera->WorldToScreenPoint({chest.x, chest.y, 0.0f});
        const Vector2 at{screen.x, screen.y};
        Input::Enqueue({InputEventKind::Hover, 0, at, ""});
        Input::Enqueue({frame % 2 == 0 && clear ? InputEventKind::Press : InputEventKind::Release, 0, at, ""});
        // A kick lowers the gun for its length, so it comes seldom.
        if (clear && std::fabs(chest.x - x) < 2.2f && frame % 120 == 0)
            Input::Enqueue({InputEventKind::Key, 0, {}, "Space"});
        if (frame % 120 == 1) Input::Enqueue({InputEventKind::KeyUp, 0, {}, "Space"});
        if (const WeaponHands* weapon = player->CurrentWeapon(); weapon && weapon->Magazine() == 0) {
            Input::Enqueue({InputEventKind::Key, 0, {}, "R"});
            Input::Enqueue({InputEventKind::KeyUp, 0, {}, "R"});
        }
    }

    // Zombies still to come or on stage, by the spawners' own reckoning.
    static int SpawnersLeft() {
        int left = 0;
        World::Current().ForEachObject([&](GameObject& o) {
            for (const ManagerZombies* spawner : o.GetComponents<ManagerZombies>()) left += spawner->totalAlive();
        });
        return left;
    }
};

struct LevelCase {
    const char* scene;
    // The level's screen shows the zombies left (the rescue levels show the people saved).
    bool counter;
};

class EveryLevel : public LevelsPlayedOutTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(EveryLevel, IsWonWithEveryZombieDealtWith) {
    // About 100 seconds of play; the fighter clears each level in well under half of that.
    constexpr int bound = 6000;
    const LevelCase& c = GetParam();
    ASSERT_TRUE(world->LoadScene(c.scene));
    Player::GodMode() = true;
    world->Frame(1.0f / 60.0f);
    const int start = ManagerZombies::AliveSceneTotal();
    ASSERT_GT(start, 0);

    int cleared = -1;
    int leftAtClear = -1;
    int saved = 0;
    for (int frame = 0; frame < bound && scenes.back() == c.scene; ++frame) {
        Fight(frame);
        world->Frame(1.0f / 60.0f);
        // The count is on screen from the start, long before the first check of the level.
        if (c.counter && frame == 60) {
            EXPECT_EQ(TextOf(counterPath), std::to_string(ManagerZombies::AliveSceneTotal())) << c.scene;
        }
        if (GameSavingPeople::Scene()) saved = GameSavingPeople::Scene()->numAliveScores;
        if (cleared >= 0) continue;
        if (ManagerZombies::AliveSceneTotal() == 0) {
            cleared = frame;
            leftAtClear = SpawnersLeft();
        }
    }
    ASSERT_GE(cleared, 0) << c.scene << " still had " << ManagerZombies::AliveSceneTotal() << " of " << start
                          << " zombies after " << bound << " frames";
    // Clear means clear: nothing left to come, every zombie killed, every person past.
    EXPECT_EQ(leftAtClear, 0) << c.scene;
    EXPECT_EQ(ManagerZombies::Kills() + saved, start) << c.scene;
    EXPECT_NE(scenes.back(), c.scene) << c.scene << " did not end after it was cleared";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel,
                         testing::Values(LevelCase{"room_1", true}, LevelCase{"room_2", true},
                                         LevelCase{"room_3", true}, LevelCase{"room_4", true},
                                         LevelCase{"room_5", true}, LevelCase{"room_6", true},
                                         LevelCase{"crowd_1", true}, LevelCase{"crowd_2", true},
                                         LevelCase{"crowd_3", true}, LevelCase{"rescue_1", false},
                                         LevelCase{"rescue_2", false}, LevelCase{"rescue_3", false}),
                         [](const testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace dh::test
