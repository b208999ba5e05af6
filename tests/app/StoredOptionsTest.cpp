#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/blood/Blood.h"
#include "gore/blood/Meat.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "gore/sprites/DamageSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/AssetStore.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "run/PlayerPrefsFile.h"
#include "run/RenderDetail.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

constexpr const char* optionsScreen = "Canvas/Menu/Screens/Настройки";

// What a save holds (nothing: every option at the options screen's own default) and
// what the first room must then have in force.
struct StoredOptions {
    const char* name;
    bool stored;
    bool on;           // every toggle
    int ragdollIndex;  // into the drop-down's 5, 10, 15, 20
    int ragdolls;
};
void PrintTo(const StoredOptions& c, std::ostream* out) { *out << c.name; }

class StoredOptionsTest : public GameFixture, public ::testing::WithParamInterface<StoredOptions> {
protected:
    // From the main menu into the first room, as a player goes, never opening the options.
    void PlayToTheFirstRoom() {
        ASSERT_TRUE(world->LoadScene("main_menu"));
        Step(2);
        ASSERT_FALSE(Object(optionsScreen).ActiveInHierarchy());
        Press("Canvas/Menu/Screens/Главное меню/Rooms");
        Step(2);
        ASSERT_EQ(scenes.back(), "room_start");
        Press("Canvas/Start Screen/Start");
        for (int f = 0; f < 600 && scenes.back() != "room_1"; ++f) Step();
        ASSERT_EQ(scenes.back(), "room_1");
        Step(2);
    }
};

TEST_P(StoredOptionsTest, AreInForceInTheFirstRoomWithoutTheOptionsScreenOpened) {
    const StoredOptions& c = GetParam();
    if (c.stored) {
        for (const char* key : {"playSound", "shells", "damage", "effectsHitBullet", "renderDetail"})
            PlayerPrefsFile::SetBool(key, c.on);
        PlayerPrefsFile::SetInt("maxRagdolls", c.ragdollIndex);
        PlayerPrefsFile::Save();
        PlayerPrefsFile::Reset();
    }
    // The code's own defaults differ from the stored options, so nothing passes by chance.
    AudioListener::Pause() = c.on;
    WeaponHands::Shells() = !c.on;
    DamageSetting::Set(!c.on);
    WeaponCartridge::SetEffectsHitIsEnabled(!c.on);
    RenderDetail::TagDisabled() = c.on ? RenderDetail::ALL : "";

    PlayToTheFirstRoom();

    EXPECT_EQ(AudioListener::Pause(), !c.on);
    EXPECT_EQ(WeaponHands::Shells(), c.on);
    EXPECT_EQ(DamageSetting::IsOn(), c.on);
    EXPECT_EQ(WeaponCartridge::effectsHitIsEnabled(), c.on);
    EXPECT_EQ(RenderDetail::TagDisabled(), c.on ? "" : RenderDetail::ALL);
    EXPECT_EQ(ZombieInHome::maxRagdolls(), c.ragdolls);
    EXPECT_EQ(TestDummy::maxRagdolls(), c.ragdolls);
    EXPECT_EQ(Blood::Max(), c.on ? 4 * c.ragdolls : 0);
    EXPECT_EQ(Meat::Max(), c.on ? 3 * c.ragdolls : 0);
    // The first blood effect of the bullets is held to five per ragdoll, hit effects on or off.
    const auto* bullets = AssetStore::Load<WeaponEffectsHits>("data/effects_hits_bullet");
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->effectsHitsMaterials.front().max, 5 * c.ragdolls);
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredOptionsTest,
                         ::testing::Values(StoredOptions{"NoSave", false, true, 0, 5},
                                           StoredOptions{"EverythingOff", true, false, 2, 15},
                                           StoredOptions{"EverythingOn", true, true, 3, 20}),
                         [](const ::testing::TestParamInfo<StoredOptions>& saved) {
                             return std::string(saved.param.name);
                         });

// The frame cap's choices on the shipped options screen: the stored one holds as the menu
// loads, a new one holds at once and is kept; a save that names no choice gets the screen's.
struct CapCase {
    const char* name;
    int stored;  // index into 30, 60, 120, no cap; -1 for none stored
    int loaded;  // frames a second in force once the menu is up
    int chosen;  // the index chosen then
    int after;
};
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class FrameCapOptionTest : public GameFixture, public ::testing::WithParamInterface<CapCase> {};

TEST_P(FrameCapOptionTest, HoldsFromTheMenusFirstFrameAndChangesAtOnce) {
    const CapCase& c = GetParam();
    if (c.stored >= 0) {
        PlayerPrefsFile::SetInt("frameCap", c.stored);
        PlayerPrefsFile::Save();
    }
    FramePacer::SetCap(999);
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(2);
    EXPECT_EQ(FramePacer::Cap(), c.loaded);
    Object(std::string(optionsScreen) + "/Frame/Frame Cap").GetComponent<Dropdown>()->SetValue(c.chosen);
    EXPECT_EQ(FramePacer::Cap(), c.after);
    PlayerPrefsFile::Reset();
    EXPECT_EQ(PlayerPrefsFile::GetInt("frameCap", -1), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Saves, FrameCapOptionTest,
                         ::testing::Values(CapCase{"NothingStored", -1, 60, 0, 30},
                                           CapCase{"ThirtyStored", 0, 30, 3, 0}, CapCase{"NoCapStored", 3, 0, 2, 120}),
                         [](const ::testing::TestParamInfo<CapCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dh::test
