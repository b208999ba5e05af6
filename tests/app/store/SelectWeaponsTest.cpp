/*
 * Checks the range's weapon overlay from opening to handing the choice over. Show stops time and
 * sound, a click on a list entry opens the choice between main and backup, and Close puts time and
 * sound back and arms the player. LoadRange prepares the scene and refreshes both pointers; Choose
 * then makes a full selection while the overlay is open.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "screens/SelectWeapons.h"
#include "screens/WeaponElementList.h"
#include "tests/app/store/StoreFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The range's shipped weapon choice: the pistol as main, no backup, and the player on stage.
class SelectWeaponsTest : public StoreFixture {
protected:
    // `edit` receives only the SelectWeapons data, not the whole scene. It is captured by
    // reference, which holds because LoadShipped calls it before returning. Every call loads the
    // scene again and replaces `overlay` and `player`, so references from an earlier load must not
    // be kept.
    void LoadRange(const std::function<void(nlohmann::json&)>& edit = {}) {
        LoadShipped("range", [&edit](nlohmann::json& scene) {
            if (edit) edit(ComponentOf(scene, "SelectWeapons"));
        });
        // The overlay starts inactive, so the search has to include inactive objects.
        overlay = FindObjectOfType<SelectWeapons>(true);
        ASSERT_NE(overlay, nullptr);
        Step();
        player = Player::OnStage().Get();
        ASSERT_NE(player, nullptr);
    }
    static WeaponElementList& Entry(const std::string& name) {
        return *Object("Canvas/Choice/Frame/List/" + name).GetComponent<WeaponElementList>();
    }
    // The click must come first: it names the weapon that the Main or Backup button then assigns.
    void Choose(const std::string& name, bool asMain) const {
        overlay->OnClickWeapon(Entry(name));
        if (asMain) Press("Canvas/Choice/Select/Main");
        else Press("Canvas/Choice/Select/Backup");
    }

    Player* player = nullptr;
    SelectWeapons* overlay = nullptr;
};

TEST_F(SelectWeaponsTest, HiddenUntilShownAndListedInSortingOrder) {
    LoadRange();
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(Object("Canvas/Choice/Frame/List").Children().front()->Name(), "Pistol");

    // A weapon named in `sorting` goes behind those left out: with only the pistol named, it moves
    // from first to last and the Deagle leads.
    LoadRange([](nlohmann::json& choice) { choice["sorting"] = {"Canvas/Choice/Frame/List/Pistol"}; });
    const auto& entries = Object("Canvas/Choice/Frame/List").Children();
    EXPECT_EQ(entries.back()->Name(), "Pistol");
    EXPECT_EQ(entries.front()->Name(), "Deagle");
}

TEST_F(SelectWeaponsTest, ShowingStopsTheLevelAndClosingHandsTheChoiceToThePlayer) {
    LoadRange();
    // Time scale and pause are global, so they are set to a running level here; otherwise the stop
    // checked below might have been there already.
    Time::timeScale = 1.0f;
    AudioListener::Pause() = false;
    Press("Canvas/Weapons");
    ASSERT_TRUE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());
    EXPECT_TRUE(log->Contains("asd.Show()"));

    Choose("Rifle", false);
    Press("Canvas/Choice/Frame/Close");
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    ASSERT_TRUE(player->mainWeapon && player->backupWeapon);
    // Only the backup was chosen, so the pistol stays main. The entry called Rifle carries the ID
    // ak12.
    EXPECT_EQ(player->mainWeapon->ID, "pistol");
    EXPECT_EQ(player->backupWeapon->ID, "ak12");
}

// Close must bring back what Show found, not simply start the level. A Close that always set 1 and
// false would pass the test above and fail here.
TEST_F(SelectWeaponsTest, AnAlreadyStoppedLevelStaysStopped) {
    LoadRange();
    Time::timeScale = 0.0f;
    AudioListener::Pause() = true;
    overlay->Show();
    overlay->Close();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());
}

// Starts with the pistol as main and no backup. The first choice gives pistol and shotgun; the
// second takes the shotgun as main and moves the pistol to backup, so no weapon is held twice.
TEST_F(SelectWeaponsTest, ChoosingTheBackupAsMainSwapsAndMarksThem) {
    LoadRange();
    overlay->Show();
    Choose("Shotgun", false);
    ASSERT_EQ(overlay->backupWeapon, "shotgun");
    Choose("Shotgun", true);
    EXPECT_EQ(overlay->mainWeapon, "shotgun");
    EXPECT_EQ(overlay->backupWeapon, "pistol");
    EXPECT_TRUE(log->Contains("mainWeapon:shotgun"));
    // The rifle, never chosen, serves as the contrast: its background must keep the default
    // colour.
    EXPECT_EQ(Entry("Shotgun").background->color, Entry("Shotgun").colorSelected);
    EXPECT_EQ(Entry("Rifle").background->color, Entry("Rifle").defaultColorBack);
    EXPECT_FALSE(Object("Canvas/Choice/Select").ActiveSelf());
}

}  // namespace
}  // namespace dh::test
