/*
 * Plays the mine control in levels of several modes, from stock to blast. A test writes a stock
 * for a mode and kind, opens a level, which finds the MineLayer, then places mines by tap, key or
 * direct call and steps time in slices of 0.02 s. Walkers are put down by hand near a mine's
 * resting place, and the mine's phase, the walkers' health and the remaining stock tell what
 * happened. The last test skips that path and loads small scenes from JSON to check how bad
 * references are refused.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "animation/AnimatorSprite.h"
#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "modes/minefield/Mine.h"
#include "modes/minefield/MineLayer.h"
#include "modes/minefield/MineStock.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "screens/menus/GamePause.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// A level of a mode with its mine control, the spawner switched off so that only the
// zombies a test puts down walk in.
class MinefieldLevelTest : public GameFixture {
protected:
    // The spawner is switched off before the first step, so it gets no chance to send a zombie in;
    // a level without one is accepted. Until this has succeeded, layer is null, so tests call it
    // before they touch the layer.
    void Open(const std::string& scene) {
        ASSERT_TRUE(world->LoadScene(scene)) << Logged();
        if (GameObject* spawners = GameObject::Find("Zombies")) spawners->SetActive(false);
        Step(2);
        GameObject* control = FindByPath("Mines");
        ASSERT_NE(control, nullptr);
        layer = control->GetComponent<MineLayer>();
        ASSERT_NE(layer, nullptr);
    }
    // Scans the world afresh at each call. The pointers last no longer than their mines, which go
    // away some time after exploding.
    static std::vector<Mine*> Mines() {
        std::vector<Mine*> found;
        World::Current().ForEachObject([&](GameObject& o) {
            if (auto* m = o.GetComponent<Mine>()) found.push_back(m);
        });
        return found;
    }
    // Returns null when the template or its ZombieInHome is missing, so callers assert on the
    // result. The position is set before any step runs, so the walker is first seen at x.
    static ZombieInHome* Walker(float x) {
        auto* walker = AssetStore::Load<GameObject>("templates/zombies/walker");
        if (!walker) return nullptr;
        GameObject* z = Instantiate(*walker);
        z->GetTransform().SetPosition({x, -2.9f, 0.0f});
        return z->GetComponent<ZombieInHome>();
    }
    static bool ButtonShown() {
        const GameObject* button = FindByPath("Mines/Mine");
        return button && button->ActiveInHierarchy();
    }
    // Press and release fall in different frames. The release is still queued on return, so the
    // caller has to step once more for the tap to be complete.
    void Tap(Vector2 screen) {
        Input::Enqueue({InputEventKind::Press, 1, screen, ""});
        Step(1);
        Input::Enqueue({InputEventKind::Release, 1, screen, ""});
    }
    std::string Logged() const {
        std::string all;
        for (const LogMessage& m : log->Messages()) all += m.text + "\n";
        return all;
    }
    // One step is 0.02 s, so Seconds(1.2f) runs 60 steps; a part of a step is cut off.
    void Seconds(float s) { Step(static_cast<int>(s / 0.02f)); }

    MineLayer* layer = nullptr;
};

// Where the mine button is drawn on a 1280x720 screen (its anchor is the lower right).
constexpr Vector2 mineButtonOnScreen{1280.0f - 230.0f, 225.0f};

TEST_F(MinefieldLevelTest, ATappedMineArmsThenBlowsUpTheWalkerOverItOnceAndSparesThePlayer) {
    MineStock::Set("room", "tm62", 2);
    Open("room_1");
    ASSERT_TRUE(ButtonShown());
    auto* player = static_cast<Player*>(ZombieTargets::player.Get());
    ASSERT_NE(player, nullptr);
    const int playerHealth = player->health;

    Seconds(4.0f);  // the level's title covers the controls while it shows
    // The button lies at x = 1280 - 230 = 1050. Moving it in the scene, or running at another
    // screen size, would make this tap miss.
    Tap(mineButtonOnScreen);
    Step(1);
    ASSERT_EQ(Mines().size(), 1u);
    EXPECT_EQ(MineStock::Get("room", "tm62"), 1);
    Mine& mine = *Mines()[0];
    Seconds(0.6f);  // landed, still arming
    ASSERT_EQ(mine.CurrentPhase(), Mine::Phase::Arming);
    // Rest() gives the spot where the mine comes to lie, so the walkers below are placed relative
    // to it.
    const float at = mine.Rest().x;
    EXPECT_NEAR(at, player->GetTransform().Position().x + layer->distance, 0.01f);

    // A walker crossing it while it arms (2 s after landing) walks on unharmed.
    ZombieInHome* early = Walker(at + 0.2f);
    ASSERT_NE(early, nullptr);
    const float whole = early->health;
    Seconds(1.2f);
    EXPECT_EQ(mine.CurrentPhase(), Mine::Phase::Arming);
    EXPECT_EQ(early->health, whole);
    // The early walker has to be gone before the mine arms, or it would set the mine off in place
    // of the next one.
    Destroy(&early->GetGameObject());
    Seconds(0.8f);
    // By now 0.6 + 1.2 + 0.8 = 2.6 s have passed since the throw, enough for the landing and the 2
    // s of arming; after 1.8 s it was still arming.
    ASSERT_EQ(mine.CurrentPhase(), Mine::Phase::Armed);

    // Armed, it goes off under the next one, who dies; the player stays whole.
    ZombieInHome* next = Walker(at + 0.3f);
    ASSERT_NE(next, nullptr);
    Step(2);
    EXPECT_EQ(mine.CurrentPhase(), Mine::Phase::Exploded);
    EXPECT_TRUE(next->isDead);
    EXPECT_GT(player->scores(), 0.0f);
    EXPECT_EQ(player->health, playerHealth);
    Seconds(1.5f);
    // The mine object is gone from here on, so the reference taken above must not be used any
    // more.
    EXPECT_TRUE(Mines().empty());

    // Gone: the next walker over the same spot is not hit again.
    ZombieInHome* later = Walker(at + 0.2f);
    ASSERT_NE(later, nullptr);
    Seconds(0.5f);
    // The full health read from the first walker serves as the measure, since all three come from
    // the same template.
    EXPECT_EQ(later->health, whole);
}

TEST_F(MinefieldLevelTest, ABoundingMineBurstsAtWaistHeightWithItsFlipBook) {
    MineStock::Set("room", "ozm", 1);
    Open("room_1");
    ASSERT_TRUE(layer->Place());
    Seconds(2.2f);  // landed and armed
    Mine& mine = *Mines().at(0);
    ASSERT_EQ(mine.CurrentPhase(), Mine::Phase::Armed);
    const float floor = mine.Rest().y;
    ZombieInHome* z = Walker(mine.Rest().x + 0.5f);
    ASSERT_NE(z, nullptr);
    float highest = floor;
    // The height is sampled after every step until the burst, for at most 30 steps or 0.6 s, so a
    // mine that never bursts ends the loop and fails the next check.
    for (int f = 0; f < 30 && mine.CurrentPhase() != Mine::Phase::Exploded; ++f) {
        Step(1);
        highest = std::max(highest, mine.GetPositionBolt().y);
    }
    ASSERT_EQ(mine.CurrentPhase(), Mine::Phase::Exploded);
    // The highest point seen must match jumpHeight, which shows that the mine rises all the way
    // before it bursts.
    EXPECT_NEAR(highest - floor, mine.jumpHeight, 0.01f);
    EXPECT_TRUE(z->isDead);
    const GameObject* blast = GameObject::Find("Explosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->GetComponent<AnimatorSprite>()->IsPlaying());
    EXPECT_NE(blast->GetComponent<SpriteRenderer>()->GetSprite(), nullptr)
        << "the first blast shows from its first frame";
}

TEST_F(MinefieldLevelTest, AnArmedMineWaitsOutCorpsesAndThePlayer) {
    MineStock::Set("room", "pmn", 1);
    Open("room_1");
    ASSERT_TRUE(layer->Place());
    Seconds(2.0f);
    Mine& mine = *Mines().at(0);
    ASSERT_EQ(mine.CurrentPhase(), Mine::Phase::Armed);
    ZombieInHome* corpse = Walker(mine.Rest().x);
    ASSERT_NE(corpse, nullptr);
    // Killed before any step runs, so the mine never meets this walker alive.
    corpse->Death();
    ZombieTargets::player->TargetTransform().SetPosition({mine.Rest().x, -2.9f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(mine.CurrentPhase(), Mine::Phase::Armed);
    // The body still lies within the mine's reach.
    EXPECT_LE(std::fabs(corpse->GetTransform().Position().x - mine.Rest().x), mine.triggerRadius);
}

TEST_F(MinefieldLevelTest, OnlyTheLevelsOwnModeStockPlacesAndTheMineLandsBeyondTheBarricade) {
    MineStock::Set("room", "pmn", 3);
    Open("barricade_1");
    EXPECT_FALSE(ButtonShown());
    Input::Enqueue({InputEventKind::Key, 0, {}, "F"});
    Step(1);
    // Key and direct call are both refused: three mines in the room stock count for nothing in a
    // barricade level, and the refusal must not spend them.
    EXPECT_FALSE(layer->Place());
    EXPECT_TRUE(Mines().empty());
    EXPECT_EQ(MineStock::Get("room", "pmn"), 3);

    // This stock is written while the level is already open, and the next key press has to find
    // it.
    MineStock::Set("barricade", "ozm", 1);
    Input::Enqueue({InputEventKind::Key, 0, {}, "F"});
    Step(1);
    ASSERT_EQ(Mines().size(), 1u);
    EXPECT_EQ(MineStock::Get("barricade", "ozm"), 0);
    EXPECT_EQ(MineStock::Get("room", "pmn"), 3);
    const float barricade = ZombieTargets::barricade->BarricadeTransform().Position().x;
    EXPECT_GE(Mines()[0]->Rest().x, barricade + layer->beyondBarricade - 0.001f);
    Step(1);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(layer->Place());
    EXPECT_EQ(Mines().size(), 1u);
}

TEST_F(MinefieldLevelTest, AtMostTheLevelsLimitLieOutAtOnceEachApartFromTheOthers) {
    // Five must be more than maxOnStage, so that the refusal after the loop comes from the limit
    // and not from an empty stock.
    MineStock::Set("room", "pmn", 5);
    Open("room_3");
    std::vector<float> spots;
    for (int i = 0; i < layer->maxOnStage; ++i) {
        ASSERT_TRUE(layer->Place()) << i;
        // No step runs between placements, so the mines have not landed yet; Rest() already tells
        // where each will lie. The last entry is taken as the newest mine.
        spots.push_back(Mines().back()->Rest().x);
    }
    EXPECT_FALSE(layer->Place());
    EXPECT_EQ(MineStock::Get("room", "pmn"), 5 - layer->maxOnStage);
    // Once sorted, comparing neighbours is enough to know that every pair keeps the spacing.
    std::sort(spots.begin(), spots.end());
    for (std::size_t i = 1; i < spots.size(); ++i) EXPECT_GE(spots[i] - spots[i - 1], layer->spacing - 0.001f);
}

// With two kinds in stock the switch goes pmn, tm62 and back to pmn. When one kind is left there
// is nothing to switch to, and the switch button hides.
TEST_F(MinefieldLevelTest, TheKindSwitchGoesOnlyThroughKindsOwned) {
    MineStock::Set("crowd", "pmn", 1);
    MineStock::Set("crowd", "tm62", 2);
    Open("crowd_1");
    ASSERT_TRUE(FindByPath("Mines/Mine Kind")->ActiveInHierarchy());
    ASSERT_NE(layer->Current(), nullptr);
    EXPECT_EQ(layer->Current()->id, "pmn");
    layer->SwitchKind();
    EXPECT_EQ(layer->Current()->id, "tm62");
    layer->SwitchKind();
    EXPECT_EQ(layer->Current()->id, "pmn");
    ASSERT_TRUE(layer->Place());
    // The last pmn spent, the control moves on to what is left.
    Step(1);
    EXPECT_EQ(layer->Current()->id, "tm62");
    EXPECT_FALSE(FindByPath("Mines/Mine Kind")->ActiveInHierarchy());
}

TEST_F(MinefieldLevelTest, AMineSpentStaysSpentWhenTheLevelIsLeftAndTheGameRestarts) {
    MineStock::Set("rescue", "pmn", 2);
    // The file holds 2 before the level starts. Reading 1 after Reset, which drops the values in
    // memory, therefore shows that the spending itself was written out.
    PlayerPrefsFile::Save();
    Open("rescue_1");
    ASSERT_TRUE(layer->Place());
    GamePause* pause = nullptr;
    World::Current().ForEachObject([&](GameObject& o) {
        if (auto* p = o.GetComponent<GamePause>()) pause = p;
    });
    ASSERT_NE(pause, nullptr);
    pause->LoadSceneMenu();
    Step(2);
    PlayerPrefsFile::Reset();  // as a new start reads the file
    EXPECT_EQ(MineStock::Get("rescue", "pmn"), 1);
}

TEST_F(MinefieldLevelTest, ADamagedStockReadsAsNoneAndTheLevelStillLoads) {
    // The text begins with a digit but is not a whole number; it has to count as no mines, not as
    // 3.
    PlayerPrefsFile::SetString(MineStock::Key("clearing", "ozm"), "3x");
    Open("clearing_1");
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(layer->Place());
}

TEST_F(MinefieldLevelTest, AMineNamingAMissingCartridgeOrTemplateIsRefusedWithItsName) {
    const struct {
        const char* component;
        const char* field;
        const char* value;
    } cases[] = {
        {"Mine", "cartridge", "@data/cartridge_mine_none"},
        {"MineLayer", "kinds", nullptr},
    };
    for (const auto& c : cases) {
        nlohmann::json component = {{"type", c.component}};
        // A null value marks the case whose field is not a plain string: kinds takes an array of
        // entries, here a single one naming a template that does not exist.
        if (c.value) component[c.field] = c.value;
        else component[c.field] = nlohmann::json::array({{{"id", "pmn"}, {"mine", "@templates/mine_none"}}});
        const nlohmann::json scene = {
            {"objects", nlohmann::json::array({{{"name", "M"}, {"components", {component}}}})}};
        // The load as a whole must fail, and the log must name both the missing asset and the
        // scene file that asked for it.
        EXPECT_FALSE(world->LoadSceneFromJson("mines", scene, "mines.json")) << c.component;
        EXPECT_TRUE(log->Contains(c.value ? "cartridge_mine_none" : "mine_none")) << Logged();
        EXPECT_TRUE(log->Contains("mines.json")) << Logged();
    }
}

}  // namespace
}  // namespace dh::test
