/*
 * Tests areas that offer the player an action while he stands near them. A scene is built with a
 * player and some areas, each with a handler on the same object that writes down the calls it
 * receives. The tests then move the player, press the use button or let time pass, and compare the
 * recorded order of calls. One active area is shared by all, so the tests also check when it is
 * taken, kept and released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/IInteractionArea.h"
#include "modes/InteractionArea.h"
#include "modes/ModesTypes.h"
#include "modes/RenderSignalArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "player/TouchButtonPointer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// Writes down what its area told it, in order.
class AreaHandlerDouble final : public Behaviour, public IInteractionArea {
public:
    std::vector<std::string> calls;
    static void Reflect(TypeBuilder<AreaHandlerDouble>&) {}
    void OnAreaEnable(bool value) override { calls.push_back(value ? "enable" : "disable"); }
    void OnActiveArea() override { calls.push_back("active"); }
    void OnInactiveArea() override { calls.push_back("inactive"); }
    void OnActivationArea() override { calls.push_back("activation"); }
};

// The handler double has to be registered by name before Load, because the scene creates it from
// that name.
class InteractionAreaTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
        TypeRegistry::Instance().Register<AreaHandlerDouble, Behaviour>("AreaHandlerDouble");
    }
    // A player at x 0 and areas on the floor at the given x and radius.
    void Load(const std::vector<std::pair<float, float>>& areas, bool onceActivate = true) {
        json objects = json::array();
        objects.push_back({{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"orthographicSize", 3.6}}}}});
        objects.push_back({{"template", "player"}, {"name", "Player"}, {"position", {0, floor, 0}}});
        for (size_t i = 0; i < areas.size(); ++i) {
            objects.push_back({{"name", "Area " + std::to_string(i)},
                               {"position", {areas[i].first, floor, 0}},
                               {"components",
                                {{{"type", "InteractionArea"},
                                  {"radius", areas[i].second},
                                  {"onceActivate", onceActivate},
                                  {"rectButton", {{"x", -0.5}, {"y", 0}, {"width", 1}, {"height", 2}}}},
                                 {{"type", "AreaHandlerDouble"}}}}});
        }
        ASSERT_TRUE(world->LoadSceneFromJson("areas", {{"objects", objects}}, "areas.json"));
        Step();
    }
    static Player& ThePlayer() { return *GameObject::Find("Player")->GetComponent<Player>(); }
    // Only the position changes; an area notices at its next distance refresh, so a test has to
    // step before it looks.
    static void MovePlayer(float x) { ThePlayer().GetTransform().SetPosition({x, floor, 0}); }
    static std::vector<std::string>& Calls(int area) {
        return GameObject::Find("Area " + std::to_string(area))->GetComponent<AreaHandlerDouble>()->calls;
    }
    static bool UseShown() { return ThePlayer().buttonUse->GetGameObject().ActiveSelf(); }
    static bool KickShown() {
        return ThePlayer().GetGameObject().GetComponent<PlayerMove>()->buttonStrikeLeg->GetGameObject().ActiveSelf();
    }
    static constexpr float floor = -2.9f;
};

using Seen = std::vector<std::string>;

// The use button and the kick button take turns: one is hidden while the other is shown. After its
// activation a once-only area also becomes inactive, although the player has not moved away.
TEST_F(InteractionAreaTest, AOnceOnlyAreaShowsTheUseButtonThenLetsGoAfterItsActivation) {
    Load({{1.0f, 1.4f}});
    EXPECT_FALSE(UseShown());
    // The distance is refreshed four times a second, so the area lags the player.
    EXPECT_EQ(InteractionArea::ActiveArea().Get(), nullptr);
    // A step is about 0.02 s, as the hint test's 33 steps for two thirds of a second show, so 15
    // steps are 0.3 s and cover at least one refresh.
    Step(15);
    EXPECT_EQ(Calls(0), (Seen{"enable", "active"}));
    EXPECT_TRUE(UseShown());
    EXPECT_FALSE(KickShown());
    // The button covers the rectangle over the door: from its foot, a metre wide, two high.
    const Rect onScreen = ThePlayer().buttonUse->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
    // The area stands at x 1 and its rectangle starts at -0.5 with a width of 1, which gives 0.5
    // to 1.5; the height of 2 is measured up from the floor.
    const Vector3 foot = Camera::Main()->WorldToScreenPoint({0.5f, floor, 0.0f});
    const Vector3 top = Camera::Main()->WorldToScreenPoint({1.5f, floor + 2.0f, 0.0f});
    EXPECT_NEAR(onScreen.x, foot.x, 1.0f);
    EXPECT_NEAR(onScreen.y, foot.y, 1.0f);
    EXPECT_NEAR(onScreen.xMax(), top.x, 1.0f);
    EXPECT_NEAR(onScreen.yMax(), top.y, 1.0f);

    ThePlayer().buttonUse->Press();
    EXPECT_TRUE(log->Contains("Area 0.InteractionArea.Activation ()"));
    Step();
    EXPECT_EQ(Calls(0), (Seen{"enable", "active", "activation", "inactive"}));
    EXPECT_FALSE(UseShown());
    EXPECT_TRUE(KickShown());
    ThePlayer().buttonUse->Press();  // a stale press does nothing
    Step(50);
    // A full second later there are still four calls: the player is within the radius, but a used
    // area does not become active again.
    EXPECT_EQ(Calls(0).size(), 4u);
    EXPECT_EQ(InteractionArea::ActiveArea().Get(), nullptr);
}

// At x 0 the player is 0.5 from the first area and 1.5 from the second, just outside its radius of
// 1.4. At x 1 he is 0.5 from both, and at x 2.5 he is 2 from the first and 1 from the second.
TEST_F(InteractionAreaTest, OfTwoOverlappingAreasTheFirstKeepsTheButtonUntilThePlayerLeavesIt) {
    Load({{0.5f, 1.4f}, {1.5f, 1.4f}});
    Step(15);
    EXPECT_EQ(Calls(0), (Seen{"enable", "active"}));
    MovePlayer(1.0f);  // inside both
    Step(15);
    EXPECT_EQ(Calls(0), (Seen{"enable", "active"}));
    EXPECT_EQ(Calls(1), (Seen{"enable"}));
    MovePlayer(2.5f);  // left the first only
    // Twice the usual wait, since the first area has to let go before the second can take over,
    // and that may need another refresh.
    Step(30);
    EXPECT_EQ(Calls(0), (Seen{"enable", "active", "inactive"}));
    EXPECT_EQ(Calls(1), (Seen{"enable", "active"}));
    EXPECT_TRUE(UseShown());
}

// The player stands exactly on the area, so a distance of 0 must not count as being within a
// radius of 0.
TEST_F(InteractionAreaTest, AnAreaOfRadiusZeroNeverTakesTheButton) {
    Load({{0.0f, 0.0f}});
    Step(30);
    EXPECT_EQ(Calls(0), (Seen{"enable"}));
    EXPECT_FALSE(UseShown());
}

// The areas can be used repeatedly here, and the player neither moves nor presses anything, so his
// death is the only cause for the release.
TEST_F(InteractionAreaTest, TheDeadPlayerFreesTheButtonAndTheOtherAreasHide) {
    Load({{0.5f, 1.4f}, {6.0f, 1.4f}}, false);
    Step(15);
    ASSERT_EQ(InteractionArea::ActiveArea().Get(), GameObject::Find("Area 0")->GetComponent<InteractionArea>());
    ThePlayer().isDead = true;
    Step();
    EXPECT_EQ(Calls(0), (Seen{"enable", "active", "inactive"}));
    EXPECT_FALSE(UseShown());
    // Find does not return an inactive object, so a null result is the sign that the area was
    // hidden.
    EXPECT_FALSE(GameObject::Find("Area 1"));  // hidden
}

TEST_F(InteractionAreaTest, ListenersHearTheActivationAndASixthIsRefused) {
    Load({{1.0f, 1.4f}}, false);
    InteractionArea& area = *GameObject::Find("Area 0")->GetComponent<InteractionArea>();
    int heard = 0;
    // Adds 1 for a call with the right area and 100 for one with any other, so a wrong sender
    // cannot be mistaken for a correct count. The sixth listener is refused with a log entry, and
    // the five before it stay in place.
    for (int i = 0; i < 6; ++i) area.AddListener([&](InteractionArea& from) { heard += &from == &area ? 1 : 100; });
    EXPECT_TRUE(log->Contains("InteractionArea.AddListener(): Список методов переполнен"));
    // Called directly, with no button press and before the area has become active, yet the
    // listeners are still told.
    area.Activation();
    EXPECT_EQ(heard, 5);
    area.Activation();  // not once-only: it can be used again
    EXPECT_EQ(heard, 10);
}

// The pulse runs from the sprite's own white to red. Both have full red, so green is the channel
// that shows the change, from 1 to 0, while red must stay at 1.
TEST_F(InteractionAreaTest, TheHintPulsesWhileWaitingAndHidesWhileThePlayerIsInside) {
    json objects = json::array();
    objects.push_back({{"template", "player"}, {"name", "Player"}, {"position", {5, floor, 0}}});
    objects.push_back({{"name", "Door"},
                       {"position", {0, floor, 0}},
                       {"components",
                        {{{"type", "InteractionArea"}},
                         {{"type", "RenderSignalArea"}, {"render", "Door/Sign"}, {"colorRender", {1, 0, 0, 1}}}}},
                       {"children", {{{"name", "Sign"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}});
    ASSERT_TRUE(world->LoadSceneFromJson("hint", {{"objects", objects}}, "hint.json"));
    Step();
    // Taken while the sign is still visible; once it is hidden, a lookup by path would no longer
    // find it.
    SpriteRenderer& sign = *GameObject::Find("Door/Sign")->GetComponent<SpriteRenderer>();
    // Two thirds of a second is 90 degrees: the sprite is back at its own colour.
    Step(33);
    EXPECT_NEAR(sign.color.g, 1.0f, 0.01f);
    Step(33);  // 180 degrees: the pulse colour
    EXPECT_NEAR(sign.color.g, 0.0f, 0.05f);
    EXPECT_EQ(sign.color.r, 1.0f);

    MovePlayer(0.5f);
    Step(15);
    EXPECT_FALSE(sign.GetGameObject().ActiveSelf());
    MovePlayer(5.0f);
    Step(15);
    EXPECT_TRUE(sign.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace dh::test
