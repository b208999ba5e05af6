/*
 * Behaviours hear their hooks in a fixed order, and objects live and die at fixed points of the
 * frame; these tests step a world by hand to check both. Probe writes each hook into one journal,
 * which a test clears just before the part it wants to see. Calls such as SetActive and SetEnabled
 * write at once, while Start, the updates and destruction wait for Step. A Step of 0 seconds runs
 * a frame without a fixed step, which keeps FixedUpdate out of the expected lists.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/core/Probe.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class LifecycleTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterProbe();
    }
    static std::vector<std::string>& J() { return Probe::journal; }
    // AddComponent wakes the probe on an active object before the label can be set, so those
    // entries carry the default label. They are cleared here, and what follows is written under
    // the given label.
    static Probe* AddProbe(GameObject& o, const std::string& label) {
        auto* p = o.AddComponent<Probe>();
        J().clear();
        p->label = label;
        return p;
    }
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>();  // label is still the default while it wakes
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    J().clear();
    // The 0.02 seconds make exactly one fixed step, so FixedUpdate shows up once, between Start
    // and Update.
    Step(1, 0.02f);
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.Start", "probe.FixedUpdate", "probe.Update", "probe.LateUpdate"}));
    J().clear();
    Destroy(o);
    EXPECT_TRUE(J().empty()) << "destruction waits for the end of the frame";
    Ref<Probe> ref(p);
    // The object was marked for destruction before this frame, yet it still gets Update and
    // LateUpdate; OnDisable and OnDestroy follow at the end.
    Step(1, 0.0f);
    EXPECT_EQ(J(),
              (std::vector<std::string>{"probe.Update", "probe.LateUpdate", "probe.OnDisable", "probe.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveParentSilencesChildrenAndWakesThemLater) {
    GameObject* parent = GameObject::Create("parent");
    // Must come before the child gets its probe, or the probe would wake as soon as it was added.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto* p = child->AddComponent<Probe>();
    EXPECT_TRUE(J().empty()) << "no Awake while the hierarchy is inactive";
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Step(2);
    EXPECT_TRUE(J().empty());
    parent->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    EXPECT_TRUE(p->IsActiveAndEnabled());
    J().clear();
    parent->SetActive(false);
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.OnDisable"}));
    J().clear();
    Step(1);
    EXPECT_TRUE(J().empty());
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButGetsNoFrames) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    // Switched off before its first Awake. Activating the object then brings Awake but no
    // OnEnable, which waits for SetEnabled(true).
    p->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.Awake"}));
    J().clear();
    Step(1);
    EXPECT_TRUE(J().empty());
    p->SetEnabled(true);
    Step(1, 0.0f);
    EXPECT_EQ(J(), (std::vector<std::string>{"probe.OnEnable", "probe.Start", "probe.Update", "probe.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceEvenAcrossReEnabling) {
    GameObject* o = GameObject::Create("o");
    auto* p = AddProbe(*o, "p");
    // Off before its first frame, so the next Step does not start it. Start comes with the second
    // Step, and the later switching off and on must not bring another.
    p->SetEnabled(false);
    Step(1, 0.0f);
    p->SetEnabled(true);
    Step(1, 0.0f);
    p->SetEnabled(false);
    p->SetEnabled(true);
    Step(1, 0.0f);
    EXPECT_EQ(std::count(J().begin(), J().end(), "p.Start"), 1);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    GameObject* o = GameObject::Create("o");
    AddProbe(*o, "p");
    Step(1, 0.05f);  // 2 steps, 0.01 left over
    Step(1, 0.01f);  // 1 more
    EXPECT_EQ(std::count(J().begin(), J().end(), "p.FixedUpdate"), 3);
    EXPECT_NEAR(Time::time, 0.06f, 1e-5f);
    // With game time stopped, the three frames of 0.05 add 0.15 to the unscaled clock only: 0.06 +
    // 0.15 = 0.21. Frames are counted all the same, 2 + 3 = 5.
    Time::timeScale = 0.0f;
    J().clear();
    Step(3, 0.05f);
    EXPECT_EQ(std::count(J().begin(), J().end(), "p.FixedUpdate"), 0);
    EXPECT_NEAR(Time::time, 0.06f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime, 0.21f, 1e-5f);
    EXPECT_EQ(Time::frameCount, 5);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesObjectAndRefsReadMissing) {
    GameObject* o = GameObject::Create("o");
    auto* p = AddProbe(*o, "p");
    Ref<Probe> ref(p);
    Ref<GameObject> objRef(o);
    // Takes away the component alone; the object that held it stays alive.
    Destroy(p);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Step(1, 0.0f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(objRef);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    AddProbe(*child, "c");
    Ref<GameObject> childRef(child);
    Destroy(parent);
    Step(1, 0.0f);
    EXPECT_FALSE(childRef);
    EXPECT_NE(std::find(J().begin(), J().end(), "c.OnDestroy"), J().end());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameSeconds) {
    GameObject* o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    Destroy(o, 0.1f);
    // Four steps reach 0.08 seconds, short of the 0.1 delay, and two more reach 0.12, past it. The
    // checks avoid the fifth step, where float rounding could decide.
    Step(4, 0.02f);
    EXPECT_TRUE(ref);
    Step(2, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectsKeptAcrossSceneLoadsSurvive) {
    // json::array makes the outer braces a list, and the name and value pair inside becomes one
    // object.
    nlohmann::json scene = {{"objects", nlohmann::json::array({{{"name", "inScene"}}})}};
    ASSERT_TRUE(world->LoadSceneFromJson("a", scene, "a.json"));
    GameObject* kept = GameObject::Create("kept");
    AddProbe(*kept, "kept");
    DontDestroyOnLoad(*kept);
    // Both scenes hold an object named "inScene", so a search by name would find the new one. Only
    // a reference to the old object shows that it is gone.
    Ref<GameObject> inScene(GameObject::Find("inScene"));
    ASSERT_TRUE(inScene);
    ASSERT_TRUE(world->LoadSceneFromJson("b", scene, "b.json"));
    EXPECT_FALSE(inScene);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(std::count(J().begin(), J().end(), "kept.OnDestroy"), 0);
}

TEST_F(LifecycleTest, RequestedSceneLoadHappensAtEndOfFrame) {
    nlohmann::json scene = {{"objects", nlohmann::json::array({{{"name", "first"}}})}};
    ASSERT_TRUE(world->LoadSceneFromJson("first", scene, "first.json"));
    // The request itself does not load; the error and the kept scene are checked after the frame
    // has ended.
    world->RequestSceneLoad("no_such_scene");
    Step(1, 0.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Scene 'no_such_scene' not found"));
    EXPECT_NE(GameObject::Find("first"), nullptr) << "a failed load keeps the old scene";
}

}  // namespace
}  // namespace dh::test
