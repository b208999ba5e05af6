/*
 * Instantiating a GameObject has to copy a whole tree, and these tests build a small one by hand
 * and compare it with its copy. Probe supplies the fields, references and callback to compare, and
 * its shared journal shows which hooks the copy heard. Each test builds its tree first and then
 * copies it, so whatever is set on the original before Instantiate is what the copy must show.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/platform/core/Probe.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class CloneTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterProbe();
    }
};

TEST_F(CloneTest, CopyRemapsInternalReferencesAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    root->SetTag("Enemy");
    root->SetLayer(3);
    GameObject* arm = GameObject::Create("arm", &root->GetTransform());
    arm->GetTransform().SetLocalPosition({1, 2, 0});
    arm->SetActive(false);
    auto* rootProbe = root->AddComponent<Probe>();
    auto* armProbe = arm->AddComponent<Probe>();
    rootProbe->label = "root";
    rootProbe->count = 7;
    rootProbe->buddy = arm;
    rootProbe->otherProbe = armProbe;
    // The target is a component of the copied tree, so the copy's callback must be retargeted just
    // like the plain references above it.
    rootProbe->onPoke.calls.push_back({Ref<Object>(armProbe), "Probe.Poke", {}, false});
    armProbe->buddy = outside;
    armProbe->SetEnabled(false);

    GameObject* copy = Instantiate(*root, {10, 0, 0}, 0);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->Name(), "root");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 3);
    auto* copyProbe = copy->GetComponent<Probe>();
    GameObject* copyArm = &copy->GetTransform().Find("arm")->GetGameObject();
    EXPECT_FALSE(copyArm->ActiveSelf());
    EXPECT_EQ(copyArm->GetTransform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(copyProbe->count, 7);
    EXPECT_EQ(copyProbe->buddy.Get(), copyArm);
    EXPECT_EQ(copyProbe->otherProbe.Get(), copyArm->GetComponent<Probe>());
    EXPECT_EQ(copyArm->GetComponent<Probe>()->buddy.Get(), outside);
    EXPECT_FALSE(copyArm->GetComponent<Probe>()->IsEnabled());
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(10, 0, 0));

    Probe::journal.clear();
    copyProbe->onPoke.Invoke();
    EXPECT_EQ(copyArm->GetComponent<Probe>()->count, 1) << "the copied callback calls the copied arm";
    // Still 0: had the callback kept its old target, this count would be 1 and the copied arm's 0.
    EXPECT_EQ(armProbe->count, 0);
}

TEST_F(CloneTest, CopyWakesOnlyWhatIsActive) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Probe>()->label = "r";
    GameObject* off = GameObject::Create("off", &root->GetTransform());
    off->SetActive(false);
    off->AddComponent<Probe>()->label = "off";
    // Drops the "probe.Awake" and "probe.OnEnable" that the original wrote when it was added.
    Probe::journal.clear();
    Instantiate(*root);
    // The "r." prefix shows that fields are copied before Awake runs; otherwise the default label
    // would give "probe.Awake".
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

}  // namespace
}  // namespace dh::test
