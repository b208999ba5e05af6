/*
 * Checks how the options screen turns stored preferences and the state of its controls into
 * game-wide limits and switches. CreateScreen builds the screen in code, connects its controls and
 * runs one frame, after which the settings are in force; a test therefore writes its preferences
 * before calling it. The fixture keeps pointers to the controls, so a test can change them, press
 * Save and read the static settings for corpses, blood, sound and detail. Where a test calls
 * PlayerPrefsFile::Reset before reading, it checks the stored file and not the values in memory.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/blood/Blood.h"
#include "gore/blood/Meat.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "gore/sprites/DamageSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerPrefsFile.h"
#include "run/RenderDetail.h"
#include "screens/ScreensTypes.h"
#include "screens/options/SettingsGame.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The corpse slots of the zombies and of the test dummies.
std::pair<int, int> RagdollPools() { return {ZombieInHome::maxRagdolls(), TestDummy::maxRagdolls()}; }

class SettingsGameTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterScreensTypes();
        // Two entries are needed because the effects test expects a different limit for the first
        // than for the second.
        effectsHits.effectsHitsMaterials.resize(2);
    }

    template <class T>
    T* Control(GameObject& screen, const char* name) {
        return GameObject::Create(name, &screen.GetTransform())->AddComponent<T>();
    }

    // The options screen with ragdoll choices 2, 4, 8 (index 1 selected) and every toggle on,
    // created and run for one frame.
    SettingsGame& CreateScreen(bool withSaveButton = true, std::vector<std::string> ragdollTexts = {"2", "4", "8"}) {
        GameObject* screen = GameObject::Create("Options");
        // The screen stays inactive while its fields are filled, so the component first runs with
        // its controls in place.
        screen->SetActive(false);
        SettingsGame* settings = screen->AddComponent<SettingsGame>();
        dropdown = Control<Dropdown>(*screen, "Ragdolls");
        dropdown->AddOptions(ragdollTexts);
        // The index is set after the options exist, so that it points at one of them. It stands
        // when no maxRagdolls is stored.
        dropdown->SetValueWithoutNotify(1);
        settings->maxRagdollsDropdown = dropdown;
        // The screen and the fixture share each control, so what a test changes through its
        // pointer is what the screen reads on Save.
        settings->shellWeaponToggle = shellsToggle = Control<Toggle>(*screen, "Shells");
        settings->damageToggle = damageToggle = Control<Toggle>(*screen, "Damage");
        settings->effectsHitBulletToggle = effectsToggle = Control<Toggle>(*screen, "Effects");
        settings->playSound = soundToggle = Control<Toggle>(*screen, "Sound");
        settings->renderDetail = detailToggle = Control<Toggle>(*screen, "Detail");
        settings->bloodEffectsHits = &effectsHits;
        // With false, the fixture's saveButton stays null and must not be pressed.
        if (withSaveButton) settings->buttonSave = saveButton = Control<Button>(*screen, "Save");
        screen->SetActive(true);
        Step();
        return *settings;
    }

    // The screen gets a pointer to this object, so the limits it sets can be read here.
    WeaponEffectsHits effectsHits;
    Dropdown* dropdown = nullptr;
    Toggle* shellsToggle = nullptr;
    Toggle* damageToggle = nullptr;
    Toggle* effectsToggle = nullptr;
    Toggle* soundToggle = nullptr;
    Toggle* detailToggle = nullptr;
    Button* saveButton = nullptr;
};

TEST_F(SettingsGameTest, StoredIndexPicksTheRagdollCountFromTheOptionText) {
    // The preference holds the index of an option, not the count: 2 selects the text "8", which
    // gives both pools 8 slots.
    PlayerPrefsFile::SetInt("maxRagdolls", 2);
    CreateScreen();
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(RagdollPools(), std::make_pair(8, 8));
    PlayerPrefsFile::Reset();  // read back what reached the file
    EXPECT_EQ(PlayerPrefsFile::GetInt("maxRagdolls"), 2);
}

TEST_F(SettingsGameTest, ControlStatesAreTheDefaultsOfMissingKeys) {
    // The stored false wins over the Shells toggle, which starts on. The damage toggle and the
    // dropdown have no stored value and keep their state, so index 1 gives "4" and thus 4 slots.
    PlayerPrefsFile::SetBool("shells", false);
    CreateScreen();
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(RagdollPools(), std::make_pair(4, 4));
    EXPECT_FALSE(shellsToggle->IsOn());
    EXPECT_TRUE(damageToggle->IsOn());
    EXPECT_FALSE(WeaponHands::Shells());
}

TEST_F(SettingsGameTest, NoRagdollsStillLeavesOneTestDummy) {
    // Both texts are "0" and index 1 is selected, so the count read is 0, yet each pool ends at 1.
    CreateScreen(true, {"0", "0"});
    // The zombies keep one slot of their own, so the newest corpse stays.
    EXPECT_EQ(RagdollPools(), std::make_pair(1, 1));
}

struct EffectsCase {
    bool effectsOn;
    // Expected Blood::Max() first, then Meat::Max().
    std::pair<int, int> bloodAndMeat;
};

class SettingsGameEffectsTest : public SettingsGameTest, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(SettingsGameEffectsTest, BloodAndMeatFollowTheToggleButTheHitEffectLimitIsAlwaysSet) {
    // Index 2 means 8 ragdolls, the count that the limits expected below belong to.
    PlayerPrefsFile::SetInt("maxRagdolls", 2);
    PlayerPrefsFile::SetBool("effectsHitBullet", GetParam().effectsOn);
    CreateScreen();
    EXPECT_EQ(std::make_pair(Blood::Max(), Meat::Max()), GetParam().bloodAndMeat);
    // These two limits are the same for both cases, so switching the effects off must not set them
    // to 0.
    EXPECT_EQ(effectsHits.effectsHitsMaterials[0].max, 40);
    EXPECT_EQ(effectsHits.effectsHitsMaterials[1].max, 1);
    EXPECT_EQ(WeaponCartridge::effectsHitIsEnabled(), GetParam().effectsOn);
}

INSTANTIATE_TEST_SUITE_P(Toggle, SettingsGameEffectsTest,
                         ::testing::Values(EffectsCase{true, {32, 24}}, EffectsCase{false, {0, 0}}));

TEST_F(SettingsGameTest, SaveButtonStoresAndAppliesChangedToggles) {
    CreateScreen();
    EXPECT_TRUE(DamageSetting::IsOn());
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_EQ(RenderDetail::TagDisabled(), "");
    // The first frame applied the toggles as on, so each of these three changes must show up after
    // the press.
    damageToggle->SetIsOn(false);
    soundToggle->SetIsOn(false);
    detailToggle->SetIsOn(false);
    saveButton->Press();
    EXPECT_FALSE(DamageSetting::IsOn());
    EXPECT_TRUE(AudioListener::Pause());
    EXPECT_EQ(RenderDetail::TagDisabled(), "allDisabled");
    PlayerPrefsFile::Reset();
    // The default passed is true, so a key that was not written would fail the check.
    EXPECT_FALSE(PlayerPrefsFile::GetBool("damage", true));
    EXPECT_FALSE(PlayerPrefsFile::GetBool("playSound", true));
    EXPECT_FALSE(PlayerPrefsFile::GetBool("renderDetail", true));

    // Switching back on must undo both effects: the sound resumes and the disabled tag becomes
    // empty again.
    soundToggle->SetIsOn(true);
    detailToggle->SetIsOn(true);
    saveButton->Press();
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_EQ(RenderDetail::TagDisabled(), "");
}

TEST_F(SettingsGameTest, ScreenWithoutSaveButtonAppliesNothing) {
    PlayerPrefsFile::SetBool("playSound", false);
    // The pools are static and this test does not set them, so they are compared with their own
    // earlier values and not with fixed numbers.
    const auto pools = RagdollPools();
    CreateScreen(false);
    EXPECT_EQ(RagdollPools(), pools);
    EXPECT_FALSE(AudioListener::Pause());
}

TEST_F(SettingsGameTest, RagdollTextThatIsNoNumberCountsAsNone) {
    // Index 1 selects "many", which counts as 0 and so ends at one slot per pool, as the text "0"
    // does. The rejected text is logged in quotes.
    CreateScreen(true, {"2", "many"});
    EXPECT_EQ(RagdollPools(), std::make_pair(1, 1));
    EXPECT_TRUE(log->Contains("Ragdoll option is not a number: \"many\""));
}

}  // namespace
}  // namespace dh::test
