/*
 * Checks the panel switcher, the level titles, the two loaders and the screen fades by loading a
 * canvas from JSON and stepping frames. Load wraps the given children in the canvas, so the paths
 * start with "Canvas/". The loaders and the fade call other components through interfaces, and
 * small behaviours defined here implement them to count calls, report work, draw random numbers or
 * record names. Each of these must be registered under its type name before the scene that uses it
 * is loaded. Times are tested by frame counts, at 0.02 s a frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreensTypes.h"
#include "screens/transitions/IScreenApperance.h"
#include "screens/transitions/LoadingGameObject.h"
#include "screens/transitions/LoadingOnStart.h"
#include "screens/transitions/ScreenApperance.h"
#include "screens/transitions/ScreenTitleLevel.h"
#include "screens/transitions/SwitchUI.h"
#include "tests/screens/UiObjectJson.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

class TransitionsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterScreensTypes();
    }
    // The children are moved into one canvas object, the root of the scene. ASSERT_TRUE needs a
    // function returning void.
    void Load(json children) {
        json canvas = UiObject("Canvas", json::array({{{"type", "Canvas"}}}), std::move(children));
        ASSERT_TRUE(world->LoadSceneFromJson("transitions", {{"objects", json::array({canvas})}}, "t.json"));
    }
    // The path must lead to an object that GameObject::Find returns, because the result is
    // dereferenced at once. Use Active for objects that may be switched off.
    static GameObject& Object(const std::string& path) { return *GameObject::Find(path); }
    // Reads the object's own flag, not that of its parents. A path that matches nothing also gives
    // false, so a false result alone does not prove that the object exists.
    static bool Active(const std::string& path) {
        GameObject* o = nullptr;
        World::Current().ForEachObject(
            [&](GameObject& g) {
                if (g.Path() == path) o = &g;
            },
            true);
        // The true passed above makes the walk include inactive objects, which is what lets a
        // hidden panel be told apart by its flag.
        return o && o->ActiveSelf();
    }
};

TEST_F(TransitionsTest, SwitcherShowingAllButOnePanel) {
    // With hideNotSelected false the switcher works the other way round: the chosen panel is
    // hidden and the rest are shown. Indices start at 0, so Show(2) hides C, and the default 3
    // names no panel.
    json switcher = {{"type", "SwitchUI"},
                     {"hideNotSelected", false},
                     {"showDefault", 3},
                     {"list", json::array({"Canvas/A", "Canvas/B", "Canvas/C"})}};
    Load(json::array({UiObject("Switch", json::array({switcher})), UiObject("A"), UiObject("B"), UiObject("C")}));
    auto& ui = *Object("Canvas/Switch").GetComponent<SwitchUI>();
    ui.Show(2);
    EXPECT_TRUE(Active("Canvas/A"));
    EXPECT_TRUE(Active("Canvas/B"));
    EXPECT_FALSE(Active("Canvas/C"));
    // In this mode HideAll leaves no panel chosen, so C comes back.
    ui.HideAll();
    EXPECT_TRUE(Active("Canvas/C"));

    ui.hideNotSelected = true;
    // ShowScene is static and takes the panel itself, so the caller needs no switcher. With
    // hideNotSelected now true, B is the one panel left on.
    SwitchUI::ShowScene(*GameObject::Find("Canvas/B"));
    EXPECT_FALSE(Active("Canvas/A"));
    EXPECT_TRUE(Active("Canvas/B"));
    EXPECT_FALSE(Active("Canvas/C"));
}

TEST_F(TransitionsTest, SwitcherTakesTheSharedDefaultName) {
    // The name is set before loading, since the switcher takes it up as it starts. It is cleared
    // after use, so a later switcher does not inherit it.
    SwitchUI::NameDefault() = "B";
    json switcher = {{"type", "SwitchUI"}, {"list", json::array({"Canvas/A", "Canvas/B"})}};
    Load(json::array({UiObject("A"), UiObject("B"), UiObject("Switch", json::array({switcher}))}));
    Step();
    EXPECT_FALSE(Active("Canvas/A"));
    EXPECT_TRUE(Active("Canvas/B"));
    EXPECT_EQ(SwitchUI::NameDefault(), "");
}

TEST_F(TransitionsTest, StartTitlePutsTheNumberFirstAndHidesAfterItsTime) {
    json title = UiObject(
        "Title",
        json::array({{{"type", "Image"}}, {{"type", "ScreenTitleLevel"}, {"titleStart", "Canvas/Title/Start"}}}),
        json::array({UiObject("Start", json::array({{{"type", "Text"}, {"text", " ROOM"}}}))}));
    // The title starts hidden, so ShowStart has to activate it.
    title["active"] = false;
    Load(json::array({title}));
    ScreenTitleLevel* screen = nullptr;
    // The component sits on an inactive object, so it is searched for among all objects, inactive
    // ones included, and the first match is kept.
    World::Current().ForEachObject(
        [&](GameObject& o) {
            if (!screen) screen = o.GetComponent<ScreenTitleLevel>();
        },
        true);
    ASSERT_NE(screen, nullptr);
    screen->ShowStart(3);
    // The number goes in front of the label's own text, whose leading space separates them: 3 and
    // " ROOM".
    EXPECT_EQ(Object("Canvas/Title/Start").GetComponent<Text>()->text, "3 ROOM");
    // 30 frames are 0.6 s, within the title's time; the 70 after them bring the total to 2 s, past
    // its end.
    Step(30);
    EXPECT_TRUE(Active("Canvas/Title"));
    Step(70);  // 1.75 s have passed
    EXPECT_FALSE(Active("Canvas/Title"));
    // The jitter ended with the title back in its place.
    const RectTransform& rect = *screen->titleStart->GetComponent<RectTransform>();
    // The comparison is exact, so the jitter must put the stored place back and not merely end
    // close to it.
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f);
    EXPECT_EQ(rect.GetTransform().LocalRotation(), 0.0f);
}

TEST_F(TransitionsTest, CompleteTitleCallsItsListenerAfterTheDelayAndItsTime) {
    json title = UiObject(
        "Title",
        json::array({{{"type", "Image"}}, {{"type", "ScreenTitleLevel"}, {"titleComplete", "Canvas/Title/Complete"}}}),
        json::array({UiObject("Complete", json::array({{{"type", "Text"}, {"text", "CLEAR"}}}))}));
    Load(json::array({title}));
    Step();
    auto& screen = *Object("Canvas/Title").GetComponent<ScreenTitleLevel>();
    int calls = 0;
    // The lambda refers to the local counter, which outlives the frames stepped below.
    screen.ShowCompelete([&] { ++calls; });
    Step(240);  // 4.8 s
    EXPECT_FALSE(Active("Canvas/Title/Complete"));
    // The delay ends between 4.8 s and 5.2 s, the totals before and after these 20 frames. The
    // listener has not been called when the title appears; it waits for the title's own time as
    // well.
    Step(20);
    EXPECT_TRUE(Active("Canvas/Title/Complete"));
    EXPECT_EQ(calls, 0);
    Step(150);  // 3 s more
    // The test asks for at least one call, not for exactly one.
    EXPECT_GT(calls, 0);
}

TEST_F(TransitionsTest, LoadingScreenWithoutStepsOpensItsSceneATenthLater) {
    json loader = {{"type", "LoadingGameObject"},
                   {"openScene", "sandbox"},
                   {"progressBar", "Canvas/Bar"},
                   {"objectComplete", "Canvas/Done"}};
    json done = UiObject("Done");
    json bar = UiObject("Bar");
    // UiObject puts the RectTransform first, so index 0 is the one whose size is set. The width
    // 300 is that of a full bar.
    bar["components"][0]["sizeDelta"] = json::array({300, 20});
    Load(json::array({UiObject("Loader", json::array({loader})), bar, done}));
    // With no steps listed, the first frame already counts as complete: the done object shows and
    // the bar is hidden, while the old scene is still active.
    Step(1, 0.02f);
    EXPECT_TRUE(Active("Canvas/Done"));
    EXPECT_FALSE(Active("Canvas/Bar"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "transitions");
    // Five more frames of 0.02 s are the tenth of a second after which the scene opens.
    Step(5, 0.02f);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "sandbox");
}

// A loading step that takes a few frames.
class CountingStep final : public Behaviour, public IScreenLoadingGame {
public:
    int frames = 0;
    int needed = 3;
    bool started = false;
    // An empty Reflect means that scene data can set none of the fields; the test changes them
    // through the component.
    static void Reflect(TypeBuilder<CountingStep>&) {}
    void OnStartLoad(ILoadingScreen&) override { started = true; }
    bool OnStepLoad(ILoadingScreen& loader) override {
        loader.SetProgressText(std::to_string(++frames));
        // True ends the step. frames is not reset when a load starts, so a second pass over the
        // same component needs a higher limit.
        return frames == needed;
    }
};

TEST_F(TransitionsTest, LoadingScreenFillsItsBarStepByStep) {
    TypeRegistry::Instance().Register<CountingStep, Behaviour>("CountingStep");
    // The same object is listed twice, which makes two steps, each worth half of the bar: 150 of
    // 300.
    json loader = {{"type", "LoadingGameObject"},
                   {"openScene", "sandbox"},
                   {"progressBar", "Canvas/Bar"},
                   {"textCurrentObject", "Canvas/Text"},
                   {"objects", json::array({"Canvas/Steps", "Canvas/Steps"})}};
    json bar = UiObject("Bar");
    bar["components"][0]["sizeDelta"] = json::array({300, 20});
    Load(json::array({UiObject("Loader", json::array({loader})), bar,
                      UiObject("Text", json::array({{{"type", "Text"}}})),
                      UiObject("Steps", json::array({{{"type", "CountingStep"}}}))}));
    auto& step = *Object("Canvas/Steps").GetComponent<CountingStep>();
    auto& rect = *Object("Canvas/Bar").GetComponent<RectTransform>();
    // The step is called once a frame. After this first call it is not done, so the bar stays at
    // 0.
    Step(1);
    EXPECT_TRUE(step.started);
    EXPECT_EQ(rect.sizeDelta.x, 0.0f);
    // Calls 2 and 3 end the first step, and the bar moves to 150.
    Step(2);
    EXPECT_EQ(rect.sizeDelta.x, 150.0f);
    EXPECT_EQ(Object("Canvas/Text").GetComponent<Text>()->text, "3");
    // frames stands at 3, so with the limit at 6 the second pass takes three more frames.
    step.needed = 6;
    Step(3);
    EXPECT_EQ(rect.sizeDelta.x, 300.0f);
}

// A loading step whose calls each count a quarter of a frame's work; done every `needed` calls.
class WorkingStep final : public Behaviour, public IScreenLoadingGame {
public:
    int calls = 0;
    int needed = 10;
    static void Reflect(TypeBuilder<WorkingStep>&) {}
    void OnStartLoad(ILoadingScreen&) override {}
    bool OnStepLoad(ILoadingScreen& loader) override {
        // Each call reports a quarter of the frame's share, so the loader makes four calls before
        // it leaves the rest to the next frame.
        loader.CountWork(LoadingGameObject::workPerFrame / 4);
        // The remainder lets one component serve both list entries: it is done at call 10 and
        // again at call 20.
        return ++calls % needed == 0;
    }
};

// A step that counts its work is called until the frame's share is done, and the bar
// still fills over several frames.
TEST_F(TransitionsTest, LoadingScreenFitsCountedWorkIntoEachFrame) {
    TypeRegistry::Instance().Register<WorkingStep, Behaviour>("WorkingStep");
    json loader = {{"type", "LoadingGameObject"},
                   {"openScene", "sandbox"},
                   {"progressBar", "Canvas/Bar"},
                   {"objects", json::array({"Canvas/Steps", "Canvas/Steps"})}};
    json bar = UiObject("Bar");
    bar["components"][0]["sizeDelta"] = json::array({300, 20});
    Load(json::array(
        {UiObject("Loader", json::array({loader})), bar, UiObject("Steps", json::array({{{"type", "WorkingStep"}}}))}));
    auto& step = *Object("Canvas/Steps").GetComponent<WorkingStep>();
    auto& rect = *Object("Canvas/Bar").GetComponent<RectTransform>();
    // Expected totals after each frame. The third frame reaches call 10, which ends the first
    // step, and its last two calls already go to the second. Call 20 ends that one in the fifth
    // frame and fills the bar.
    const struct {
        int calls;
        float bar;
    } frames[] = {{4, 0.0f}, {8, 0.0f}, {12, 150.0f}, {16, 150.0f}, {20, 300.0f}};
    for (const auto& f : frames) {
        Step(1);
        EXPECT_EQ(step.calls, f.calls);
        EXPECT_EQ(rect.sizeDelta.x, f.bar) << step.calls;
    }
}

// A loading step that draws a random number on every call and is done after `needed`
// calls (never when `needed` is 0).
class DrawingStep final : public Behaviour, public IScreenLoadingGame {
public:
    int calls = 0;
    int needed = 0;
    // Registering the field lets the scene data give each object its own limit.
    static void Reflect(TypeBuilder<DrawingStep>& t) { t.Field("needed", &DrawingStep::needed); }
    void OnStartLoad(ILoadingScreen&) override { calls = 0; }
    bool OnStepLoad(ILoadingScreen&) override {
        Random::Value();
        return ++calls == needed;
    }
};

TEST_F(TransitionsTest, LoadingOnStartEndsItsStepsAsTheSceneWakesAndLeavesTheRandomSequence) {
    TypeRegistry::Instance().Register<DrawingStep, Behaviour>("DrawingStep");
    // Seeding, drawing once and seeding again gives the number that must come next if loading
    // leaves the sequence alone.
    Random::InitState(7);
    const float next = Random::Value();
    Random::InitState(7);
    json loader = {{"type", "LoadingOnStart"}, {"objects", json::array({"Canvas/Quick", "Canvas/Endless"})}};
    Load(json::array({UiObject("Loader", json::array({loader})),
                      UiObject("Quick", json::array({{{"type", "DrawingStep"}, {"needed", 40}}})),
                      UiObject("Endless", json::array({{{"type", "DrawingStep"}, {"needed", 0}}}))}));
    // No frame has been stepped, so these 40 calls were made while the scene loaded.
    EXPECT_EQ(Object("Canvas/Quick").GetComponent<DrawingStep>()->calls, 40) << "done before any frame";
    // Endless never reports that it is done, so the loader stops at its call limit and logs a
    // message instead of hanging.
    EXPECT_EQ(Object("Canvas/Endless").GetComponent<DrawingStep>()->calls, LoadingOnStart::maxCallsPerStep);
    ASSERT_FALSE(log->Messages().empty());
    EXPECT_EQ(log->Messages().back().text, "Loader.LoadingOnStart: a loading step did not finish");
    EXPECT_EQ(Random::Value(), next) << "the level draws what it would have drawn without the steps";
}

// Hears the fades.
class FadeListener final : public Behaviour, public IScreenApperance, public IScreenApperanceExit {
public:
    // Calls are kept in order with a prefix for their kind, so that one list shows both the
    // sequence and the names.
    std::vector<std::string> heard;
    static void Reflect(TypeBuilder<FadeListener>&) {}
    void OnScreenApperance(const std::string& name) override { heard.push_back("in:" + name); }
    void OnScreenExit(const std::string& name) override { heard.push_back("out:" + name); }
};

TEST_F(TransitionsTest, FadesTellTheirListenersAndIgnoreAnotherAskersExit) {
    TypeRegistry::Instance().Register<FadeListener, Behaviour>("FadeListener");
    json fade = UiObject("Fade", json::array({{{"type", "Image"}, {"color", json::array({0, 0, 0, 1})}},
                                              {{"type", "ScreenApperance"}, {"time", 0.5}}}));
    Load(json::array({fade, UiObject("Ear", json::array({{{"type", "FadeListener"}}}))}));
    auto& ear = *Object("Canvas/Ear").GetComponent<FadeListener>();
    // 30 frames are 0.6 s, longer than the fade's 0.5 s. The opening fade has no asker, so the
    // name heard is empty, and the overlay is switched off when it ends.
    Step(30);
    ASSERT_EQ(ear.heard, std::vector<std::string>{"in:"});
    EXPECT_FALSE(Active("Canvas/Fade"));

    ScreenApperance& screen = *ScreenApperance::Main();
    // The first asker keeps the exit: Door B comes while Door A's fade is running and is ignored,
    // so the listener hears Door A.
    screen.PlayExit("Door A");
    screen.PlayExit("Door B");
    EXPECT_EQ(ScreenApperance::NameObject(), "Door A");
    Step(30);
    // The number of later reports depends on the frames left after the fade, so a minimum is
    // checked, and then the second and the last entry.
    ASSERT_GE(ear.heard.size(), 3u);
    EXPECT_EQ(ear.heard[1], "out:Door A");
    // The opaque overlay keeps reporting, now for nobody in particular.
    EXPECT_EQ(ear.heard.back(), "out:");
}

}  // namespace
}  // namespace dh::test
