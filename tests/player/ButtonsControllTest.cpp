/*
 * Checks that a control set applies a saved button layout when it becomes active, provided the
 * saved version equals its own. Each test writes the preferences first and then calls Layout,
 * which builds the set and activates it, because the stored values have to be there at that
 * moment. A button's name is the key of its position, and the name with ".scale" added is the key
 * of its size.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/ButtonsControll.h"
#include "player/PlayerTypes.h"
#include "run/PlayerPrefsFile.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class ButtonsControllTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterPlayerTypes();
        WorldFixture::SetUp();
    }
    // A kick button designed at (-90, 90) under a control set of `version`.
    RectTransform* Layout(int version) {
        GameObject* set = GameObject::Create("Controls");
        // The set stays inactive while its version and button list are filled in; switching it on
        // at the end lets the component start with complete fields.
        set->SetActive(false);
        auto* kick = GameObject::Create("Kick", &set->GetTransform())->AddComponent<RectTransform>();
        kick->anchoredPosition = {-90, 90};
        auto* controls = set->AddComponent<ButtonsControll>();
        controls->version = version;
        controls->buttons = {Ref<RectTransform>(kick)};
        set->SetActive(true);
        return kick;
    }
};

TEST_F(ButtonsControllTest, StoredLayoutOfTheSameVersionMovesAndSizesTheButtons) {
    PlayerPrefsFile::SetInt("versionEditorControlls", 2);
    PlayerPrefsFile::SetVector3("Kick", {-300, 140, 0});
    PlayerPrefsFile::SetFloat("Kick.scale", 1.4f);
    RectTransform* kick = Layout(2);
    // Only x and y of the stored three-part vector reach the anchored position.
    EXPECT_EQ(kick->anchoredPosition, (Vector2{-300, 140}));
    EXPECT_FLOAT_EQ(kick->GetTransform().LocalScale().x, 1.4f);
}

// The stored version is 1 throughout. The first set asks for version 2 and keeps its designed
// place; the second asks for 1, so the stored scale counts, but 0.1 is lifted to the minimum of
// 0.5.
TEST_F(ButtonsControllTest, OtherVersionKeepsTheDesignAndTinyScalesAreRaised) {
    PlayerPrefsFile::SetInt("versionEditorControlls", 1);
    PlayerPrefsFile::SetVector3("Kick", {-300, 140, 0});
    EXPECT_EQ(Layout(2)->anchoredPosition, (Vector2{-90, 90})) << "a layout made for another version is not used";
    PlayerPrefsFile::SetFloat("Kick.scale", 0.1f);
    EXPECT_FLOAT_EQ(Layout(1)->GetTransform().LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace dh::test
