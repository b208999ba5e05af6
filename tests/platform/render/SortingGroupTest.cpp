/*
 * Checks that SortingGroup::InWorld keeps listing the right groups while objects are added,
 * switched off, moved, copied, destroyed or replaced by a scene load. After a change the tests
 * compare the index with a full walk over the world and with a list written by hand. The walk
 * catches an index that has drifted, and the list catches a mistake the two would share.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SortingGroup.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class SortingGroupTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        WorldFixture::SetUp();
    }

    static SortingGroup* Group(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<SortingGroup>();
    }

    // Orders by address, which means nothing in itself but makes two lists comparable whatever
    // order they were gathered in. It works on its own copy.
    static std::vector<SortingGroup*> Sorted(std::vector<SortingGroup*> groups) {
        std::sort(groups.begin(), groups.end());
        return groups;
    }

    // The index must name exactly the groups a walk over the world finds.
    static void ExpectIndexMatchesWalk(const std::vector<SortingGroup*>& expected) {
        std::vector<SortingGroup*> indexed{nullptr};  // stale content must be cleared
        SortingGroup::InWorld(indexed);
        EXPECT_EQ(Sorted(indexed), Sorted(FindObjectsOfType<SortingGroup>()));
        EXPECT_EQ(Sorted(indexed), Sorted(expected));
    }
};

TEST_F(SortingGroupTest, IndexFollowsAddsActivationAndDestruction) {
    SortingGroup* a = Group("A");
    SortingGroup* b = Group("B");
    SortingGroup* child = Group("Child", &b->GetTransform());
    ExpectIndexMatchesWalk({a, b, child});

    b->GetGameObject().SetActive(false);
    // Switching off B also takes out Child, which sits below it.
    ExpectIndexMatchesWalk({a});
    b->GetGameObject().SetActive(true);
    child->SetEnabled(false);  // a disabled group on an active object still counts
    ExpectIndexMatchesWalk({a, b, child});

    // Child now follows A: switching A off removes both and leaves B.
    child->GetGameObject().GetTransform().SetParent(&a->GetTransform());
    a->GetGameObject().SetActive(false);
    ExpectIndexMatchesWalk({b});
    a->GetGameObject().SetActive(true);

    GameObject* copy = Instantiate(a->GetGameObject());
    SortingGroup* copied = copy->GetComponent<SortingGroup>();
    // Index 0 is the group on the copied root itself, so the copied child is at 1.
    SortingGroup* copiedChild = copy->GetComponentsInChildren<SortingGroup>()[1];
    ExpectIndexMatchesWalk({a, b, child, copied, copiedChild});

    Destroy(&a->GetGameObject());
    ExpectIndexMatchesWalk({a, b, child, copied, copiedChild});  // still there until the frame ends
    Step();
    ExpectIndexMatchesWalk({b, copied, copiedChild});
    // Destroys the component, not its object, so the copied child below that object stays listed.
    Destroy(copied);
    Step();
    ExpectIndexMatchesWalk({b, copiedChild});
}

TEST_F(SortingGroupTest, ObjectsOutsideTheRunningScenesAreLeftOut) {
    SortingGroup* inScene = Group("InScene");
    // Built directly and not through Create, so it belongs to no scene; the unique_ptr owns it.
    auto loose = std::make_unique<GameObject>("Template");  // like a template: no scene
    SortingGroup* unplaced = loose->AddComponent<SortingGroup>();
    ASSERT_NE(unplaced, nullptr);
    ExpectIndexMatchesWalk({inScene});
}

TEST_F(SortingGroupTest, SceneLoadDropsTheOldSceneAndKeepsWhatIsKept) {
    const nlohmann::json scene = {
        {"objects", nlohmann::json::array({{{"name", "Loaded"}, {"components", {{{"type", "SortingGroup"}}}}}})}};
    ASSERT_TRUE(world->LoadSceneFromJson("a", scene, "a.json"));
    SortingGroup* kept = Group("Kept");
    // Moves this group out of reach of the next scene load, while Dropped goes with scene a.
    DontDestroyOnLoad(kept->GetGameObject());
    Group("Dropped");
    ASSERT_TRUE(world->LoadSceneFromJson("b", scene, "b.json"));
    // Both scenes hold an object of this name. The first went with its scene, so the name now
    // finds the second one, with no frame stepped in between.
    SortingGroup* second = GameObject::Find("Loaded")->GetComponent<SortingGroup>();
    ASSERT_NE(second, nullptr);
    ExpectIndexMatchesWalk({kept, second});
}

}  // namespace
}  // namespace dh::test
