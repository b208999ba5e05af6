#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gore/sprites/DamageOfRender.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/AssetStore.h"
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

    // Calls `change` with each CorridorScene component among `objects`.
    static void ForEachCorridorLoader(nlohmann::json& objects, const std::function<void(nlohmann::json&)>& change) {
        for (nlohmann::json& object : objects) {
            if (object.contains("components"))
                for (nlohmann::json& component : object["components"])
                    if (component.value("type", "") == "CorridorScene") change(component);
            if (object.contains("children")) ForEachCorridorLoader(object["children"], change);
        }
    }
    static std::string Opens() { return Object("Canvas/Loading").GetComponent<LoadingGameObject>()->openScene; }
    // The damage lists that the zombies of the active scene's spawners draw their damaged
    // sprites from.
    static std::set<const ListDamagesSprites*> ListsOfSpawnedZombies() {
        std::set<const ListDamagesSprites*> lists;
        for (const ManagerZombies* spawner : FindObjectsOfType<ManagerZombies>(true))
            for (const auto& row : spawner->zombies) {
                const GameObject* zombie = row.zombie.Get();
                if (!zombie) continue;
                for (const DamageOfSprite* damage : zombie->GetComponentsInChildren<DamageOfSprite>(true))
                    for (const auto& source : damage->sources)
                        if (source) lists.insert(source.Get());
                for (const DamageOfRender* damage : zombie->GetComponentsInChildren<DamageOfRender>(true))
                    if (damage->listDamages) lists.insert(damage->listDamages.Get());
            }
        return lists;
    }
    static std::set<std::string> NamesOf(const std::set<const ListDamagesSprites*>& lists) {
        std::set<std::string> names;
        for (const ListDamagesSprites* list : lists)
            if (const std::string* name = AssetStore::NameOf(list)) names.insert(*name);
        return names;
    }
    static std::set<const ListDamagesSprites*> StepsOf(const LoadingGameObject& loading) {
        std::set<const ListDamagesSprites*> steps;
        for (const auto& step : loading.objects)
            if (const auto* list = dynamic_cast<const ListDamagesSprites*>(step.Get())) steps.insert(list);
        return steps;
    }
    // Damages of `lists` whose copy of the list's own sprite is not in the cache.
    static int UnpreparedDamages(const std::set<const ListDamagesSprites*>& lists) {
        int missing = 0;
        for (const ListDamagesSprites* list : lists)
            for (const auto& damage : list->damages) {
                Sprite* source = list->spriteSource.Get();
                if (SpriteWithDamage::GetSprite(source, damage.idDamage, list->GetGroup(damage.idDamage)) == source)
                    ++missing;
            }
        return missing;
    }
    bool PlayUntil(const std::string& scene, int frames) const {
        for (int f = 0; f < frames && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }
};

TEST_F(CorridorLoadingTest, EachCorridorOpensItsRoomAndLaterOnesTheLast) {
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

// The loading screen prepares the damage lists of the zombies the opened room spawns and
// no others: the first room has walkers only, the last every kind. The room opens with
// every damage of those lists prepared.
TEST_F(CorridorLoadingTest, EachRoomOpensWithItsZombiesDamagesPreparedAndNoOthers) {
    const struct {
        int corridor;
        const char* scene;
    } cases[] = {{0, "room_1"}, {5, "room_6"}};
    for (const auto& c : cases) {
        SettingsStartGame::CurrentCorridor() = c.corridor;
        ASSERT_TRUE(world->LoadScene(c.scene));
        const std::set<const ListDamagesSprites*> used = ListsOfSpawnedZombies();
        ASSERT_FALSE(used.empty()) << c.scene;
        ASSERT_TRUE(world->LoadScene("room_level"));
        EXPECT_EQ(NamesOf(StepsOf(*Object("Canvas/Loading").GetComponent<LoadingGameObject>())), NamesOf(used))
            << c.scene;
        // The first room's walkers are prepared for the last room already; its other kinds are not.
        EXPECT_GT(UnpreparedDamages(used), 0) << c.scene << " before its loading screen";
        ASSERT_TRUE(PlayUntil(c.scene, 600)) << c.scene;
        EXPECT_EQ(UnpreparedDamages(used), 0) << c.scene;
    }
}

// The shipped damage lists of the last room are prepared several damages a frame, in far
// fewer frames than one a frame would take, while the bar still fills in steps.
TEST_F(CorridorLoadingTest, TheRoomsDamagesArePreparedSeveralAFrameUnderAMovingBar) {
    SettingsStartGame::CurrentCorridor() = 5;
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
        if (const float width = loading.progressBar->sizeDelta.x; width > 0.0f && width < loading.startSize)
            partialBars.insert(width);
    }
    EXPECT_LT(static_cast<std::size_t>(frames), damages / 3) << damages << " damages";
    EXPECT_GE(partialBars.size(), 2u) << frames << " frames";
}

// "Ready" is drawn in one frame and stays on screen while the room loads at that frame's
// end: the room's own load is the wait, not more frames of the loading screen.
TEST_F(CorridorLoadingTest, TheRoomLoadsRightAfterTheOneFrameThatDrawsReady) {
    int readyDrawn = 0;
    const int hook = world->AddPhaseHook(FramePhase::Draw, [&readyDrawn] {
        if (World::Current().ActiveScene().Name() == "room_level" && Object("Canvas/Loading/Done").ActiveSelf())
            ++readyDrawn;
    });
    for (const int corridor : {0, 5}) {
        readyDrawn = 0;
        SettingsStartGame::CurrentCorridor() = corridor;
        ASSERT_TRUE(world->LoadScene("room_level"));
        const std::string room = Opens();
        EXPECT_TRUE(PlayUntil(room, 600)) << room;
        EXPECT_EQ(readyDrawn, 1) << room;
    }
    world->RemovePhaseHook(hook);
}

// A preparation naming a list that is not shipped says so, prepares the rest, and the room
// still opens.
TEST_F(CorridorLoadingTest, AMissingPreparedListIsReportedAndTheOthersArePrepared) {
    const ShippedAssetsCopy assets(dataDir / "assets");
    std::size_t shipped = 0;
    assets.Change("scenes/room_level.json", [&shipped](nlohmann::json& scene) {
        ForEachCorridorLoader(scene["objects"], [&shipped](nlohmann::json& corridor) {
            nlohmann::json& steps = corridor["preparations"][0]["steps"];
            shipped = steps.size();
            steps.insert(steps.begin(), "data/damages_no_such_list");
        });
    });
    ASSERT_GT(shipped, 0u);
    SettingsStartGame::CurrentCorridor() = 0;
    ASSERT_TRUE(world->LoadScene("room_level"));
    EXPECT_TRUE(log->Contains("damages_no_such_list"));
    EXPECT_EQ(Object("Canvas/Loading").GetComponent<LoadingGameObject>()->objects.size(), shipped);
    EXPECT_TRUE(PlayUntil("room_1", 600));
}

TEST_F(CorridorLoadingTest, ARoomThatCannotBeLoadedIsReportedAndTheStartScreenFollows) {
    const ShippedAssetsCopy assets(dataDir / "assets");
    assets.Change("scenes/room_level.json", [](nlohmann::json& scene) {
        ForEachCorridorLoader(scene["objects"],
                              [](nlohmann::json& corridor) { corridor["scenes"] = {"no_such_room"}; });
    });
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
