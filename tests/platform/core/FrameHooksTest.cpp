#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

std::vector<std::string> hooksHeard;

// Only starts: the frame may pass it by.
class StartsOnly : public Behaviour {
protected:
    void Start() override { hooksHeard.push_back("StartsOnly.Start"); }
};

// Its late update comes from a base type between it and Behaviour.
class LateInBase : public Behaviour {
protected:
    void LateUpdate() override { hooksHeard.push_back(GetGameObject().Name() + ".LateUpdate"); }
};
class LateInherited final : public LateInBase {};

// Overrides the fixed step only, privately.
class FixedPrivately final : public Behaviour {
    void FixedUpdate() override { hooksHeard.push_back("FixedPrivately.FixedUpdate"); }
};

// Never registered.
class UpdatesUnregistered final : public Behaviour {
protected:
    void Update() override { hooksHeard.push_back("UpdatesUnregistered.Update"); }
};

static_assert(!Behaviour::HasFrameHooks<Behaviour>());
static_assert(!Behaviour::HasFrameHooks<StartsOnly>());
static_assert(Behaviour::HasFrameHooks<LateInBase>());
static_assert(Behaviour::HasFrameHooks<LateInherited>());
static_assert(Behaviour::HasFrameHooks<FixedPrivately>());

class FrameHooksTest : public WorldFixture {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<StartsOnly, Behaviour>("FrameHooksTest.StartsOnly");
        registry.Register<LateInBase, Behaviour>("FrameHooksTest.LateInBase");
        registry.Register<LateInherited, LateInBase>("FrameHooksTest.LateInherited");
        registry.Register<FixedPrivately, Behaviour>("FrameHooksTest.FixedPrivately");
        WorldFixture::SetUp();
        hooksHeard.clear();
    }
};

// Types that leave the per-frame hooks empty stay out of the update list; every other one
// hears its hooks in the order the behaviours became live, through switching on and off.
TEST_F(FrameHooksTest, OnlyTypesWithFrameHooksAreCalledAndInOrder) {
    EXPECT_FALSE(TypeRegistry::Instance().Find("FrameHooksTest.StartsOnly")->HasFrameHooks());
    EXPECT_TRUE(TypeRegistry::Instance().Find("FrameHooksTest.LateInherited")->HasFrameHooks());
    GameObject* o = GameObject::Create("o");
    o->AddComponent<StartsOnly>();
    GameObject* first = GameObject::Create("first");
    auto* late = first->AddComponent<LateInherited>();
    o->AddComponent<FixedPrivately>();
    o->AddComponent<UpdatesUnregistered>();
    GameObject::Create("second")->AddComponent<LateInBase>();
    Step();
    EXPECT_EQ(hooksHeard,
              (std::vector<std::string>{"StartsOnly.Start", "FixedPrivately.FixedUpdate", "UpdatesUnregistered.Update",
                                        "first.LateUpdate", "second.LateUpdate"}));
    late->SetEnabled(false);
    late->SetEnabled(true);  // back at the end of the list
    hooksHeard.clear();
    Step();
    EXPECT_EQ(hooksHeard, (std::vector<std::string>{"FixedPrivately.FixedUpdate", "UpdatesUnregistered.Update",
                                                    "second.LateUpdate", "first.LateUpdate"}));
}

}  // namespace
}  // namespace dh::test
