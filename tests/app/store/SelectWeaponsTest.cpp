#include <fstream>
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

class SelectWeaponsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        std::ifstream in("tests/screens/select_weapons.json");
        ASSERT_TRUE(
            world->LoadSceneFromJson("select_weapons", nlohmann::json::parse(in), "tests/screens/select_weapons.json"));
        overlay = FindObjectOfType<SelectWeapons>(true);
        ASSERT_NE(overlay, nullptr);
        // The player on stage, carrying the pistol and the rifle.
        GameObject* body = GameObject::Create("Player");
        body->SetActive(false);
        for (const char* id : {"pistol", "rifle"})
            GameObject::Create(id, &body->GetTransform())->AddComponent<WeaponHands>()->ID = id;
        player = body->AddComponent<Player>();
        player->clearOtherWeapon = false;  // both stay, whatever the store chose
        body->SetActive(true);
        Step();
    }
    static WeaponElementList& Entry(const std::string& name) {
        return *Object("Canvas/Overlay/List/" + name).GetComponent<WeaponElementList>();
    }
    void Choose(const std::string& name, bool asMain) const {
        overlay->OnClickWeapon(Entry(name));
        if (asMain) Press("Canvas/Overlay/Select/Main");
        else Press("Canvas/Overlay/Select/Backup");
    }

    Player* player = nullptr;
    SelectWeapons* overlay = nullptr;
};

TEST_F(SelectWeaponsTest, HiddenUntilShownAndListedInSortingOrder) {
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    const auto& entries = Object("Canvas/Overlay/List").Children();
    EXPECT_EQ(entries.back()->Name(), "Pistol");
}

TEST_F(SelectWeaponsTest, ShowingStopsTheLevelAndClosingHandsTheChoiceToThePlayer) {
    Time::timeScale = 1.0f;
    AudioListener::pause = false;
    Press("Canvas/Pause");
    ASSERT_TRUE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_TRUE(log->Contains("asd.Show()"));

    Choose("Rifle", false);
    Press("Canvas/Overlay/Done");
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    ASSERT_TRUE(player->mainWeapon && player->backupWeapon);
    EXPECT_EQ(player->mainWeapon->ID, "pistol");
    EXPECT_EQ(player->backupWeapon->ID, "rifle");
}

TEST_F(SelectWeaponsTest, AnAlreadyStoppedLevelStaysStopped) {
    Time::timeScale = 0.0f;
    AudioListener::pause = true;
    overlay->Show();
    overlay->Close();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::pause);
}

TEST_F(SelectWeaponsTest, ChoosingTheBackupAsMainSwapsAndMarksThem) {
    overlay->Show();
    Choose("Shotgun", true);
    EXPECT_EQ(overlay->mainWeapon, "shotgun");
    EXPECT_EQ(overlay->backupWeapon, "pistol");
    EXPECT_TRUE(log->Contains("mainWeapon:shotgun"));
    EXPECT_EQ(Entry("Shotgun").background->color, Entry("Shotgun").colorSelected);
    EXPECT_EQ(Entry("Rifle").background->color, Entry("Rifle").defaultColorBack);
    EXPECT_FALSE(Object("Canvas/Overlay/Select").ActiveSelf());
}

}  // namespace
}  // namespace dh::test
