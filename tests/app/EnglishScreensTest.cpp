#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "run/GameLanguage.h"
#include "run/PlayerPrefsFile.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* mainScreen = "Canvas/Menu/Screens/Главное меню";
constexpr const char* options = "Canvas/Menu/Screens/Настройки";

// Cyrillic, or the CJK ideographs and punctuation the publisher's texts use.
bool IsForeignCodePoint(char32_t c) {
    return (c >= 0x0400 && c <= 0x052F) || (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool HasForeignLetters(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if (IsForeignCodePoint(c)) return true;
        i += 1 + extra;
    }
    return false;
}

std::string PathOf(const GameObject& o) {
    std::string path = o.Name();
    for (const GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Every text a player sees that is not in English, as "path: text" lines.
std::string ForeignTextsOnScreen() {
    std::string found;
    World::Current().ForEachObject([&](GameObject& o) {
        const Text* text = o.GetComponent<Text>();
        if (!text || !text->IsActiveAndEnabled() || !HasForeignLetters(text->text)) return;
        // The language option names both of its languages in their own words.
        if (text->text == "Язык / Language" || text->text == "Русский") return;
        found += PathOf(o) + ": " + text->text + "\n";
    });
    return found;
}

// The player picks English on the options screen of the shipped main menu, then plays a
// room to its end: no screen on the way shows a Russian or Chinese text.
class EnglishScreensTest : public GameFixture {
protected:
    void ChooseEnglish() {
        Press(std::string(mainScreen) + "/Options");
        Step();
        Object(std::string(options) + "/Frame/Language").GetComponent<Dropdown>()->SetValue(GameLanguage::english);
        Step();
    }
    void StepUntilScene(const std::string& name, int frames = 900) {
        for (int f = 0; f < frames && scenes.back() != name; ++f) Step();
        ASSERT_EQ(scenes.back(), name);
        Step(3);
    }
};

TEST_F(EnglishScreensTest, MenuStartScreenFightAndResultShowOnlyEnglish) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3);
    ASSERT_NE(ForeignTextsOnScreen(), "");  // in Russian by default, so the look-out sees them
    ChooseEnglish();
    EXPECT_EQ(TextOf(std::string(options) + "/Frame/Title"), "Options");  // at once, no reload
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "options screen";
    Press(std::string(options) + "/Frame/Back");
    Step(2);
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "main menu";

    Press(std::string(mainScreen) + "/Rooms");
    StepUntilScene("room_start");
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "start screen";
    // Its store with a weapon opened, and its mines.
    Press("Canvas/Start Screen/Store");
    Step();
    PointerEventData click;
    Object("Canvas/Weapon Store/View/Grid/Deagle").GetComponent<WeaponOfStore>()->OnPointerClick(click);
    Step();
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "weapon popup";
    Press("Canvas/Weapon Store/Select/Close");
    Press("Canvas/Weapon Store/Close");
    Step();
    Press("Canvas/Start Screen/Mines");
    Step();
    ASSERT_TRUE(Object("Canvas/Minefield").ActiveSelf());
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "mines";
    Object("Canvas/Minefield").SetActive(false);
    Step();

    Press("Canvas/Start Screen/Start");
    StepUntilScene("room_1");
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "fight";

    // The last life is lost: the run ends on the result screen.
    SettingsStartGame::NumLives() = 1;
    ASSERT_TRUE(Player::OnStage());
    Player::OnStage()->Death();
    StepUntilScene("main_menu");
    ASSERT_TRUE(Object("Canvas/Menu/Результат").ActiveInHierarchy());
    EXPECT_EQ(ForeignTextsOnScreen(), "") << "result";
    EXPECT_NE(TextOf("Canvas/Menu/Результат/Frame/Time").find("Time: "), std::string::npos);
}

TEST_F(EnglishScreensTest, ChoiceIsKeptInTheSaveAndTurnsBackToRussian) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3);
    ChooseEnglish();
    PlayerPrefsFile::Reset();  // what the next start reads from the file
    EXPECT_TRUE(GameLanguage::IsEnglish());

    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3);
    EXPECT_EQ(TextOf(std::string(mainScreen) + "/Rooms/Label"), "Rooms");
    Press(std::string(mainScreen) + "/Options");
    Step();
    auto* language = Object(std::string(options) + "/Frame/Language").GetComponent<Dropdown>();
    EXPECT_EQ(language->Value(), GameLanguage::english);
    language->SetValue(GameLanguage::russian);
    Step();
    EXPECT_EQ(TextOf(std::string(options) + "/Frame/Title"), "Настройки");
    EXPECT_EQ(TextOf(std::string(mainScreen) + "/Rooms/Label"), "Комнаты");
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(GameLanguage::IsEnglish());
}

}  // namespace
}  // namespace dh::test
