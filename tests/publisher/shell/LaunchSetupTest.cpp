/*
 * Checks the settings applied at launch, and the dictionary they lead to.
 * LaunchSetup::ApplyLanguage picks a language from the stored setting or, without one, from the
 * system language, and may write its choice back. ResourceVariant then follows the language
 * chosen, so it is read afterwards. ApplySound copies stored values to the sound groups and fills
 * in defaults. The last test uses a localization manager of its own, without the framework.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundGroup.h"
#include "platform/core/Application.h"
#include "platform/framework/LocalizationManager.h"
#include "platform/framework/SettingsStore.h"
#include "publisher/shell/Constant.h"
#include "publisher/shell/LaunchSetup.h"
#include "tests/publisher/shell/ShellFixture.h"

namespace KorvelGame::test {
namespace {

class LaunchSetupTest : public ShellFixture {};

TEST_F(LaunchSetupTest, LanguageFollowsTheStoredOneAndFallsBackToEnglish) {
    struct Case {
        const char* systemLanguage;
        const char* stored;  // null: nothing stored
        dh::Language shown;
        const char* storedAfter;  // null: still nothing stored
        const char* variant;
    };
    // French and an unknown name are both replaced by English, in the setting too. German as
    // system language ends the same way, so the fallback is stored even when nothing was stored
    // before. Simplified Chinese taken from the system is shown without being stored.
    const Case cases[] = {
        {"English", "French", dh::Language::English, "English", "en-us"},
        {"English", "Korean", dh::Language::Korean, "Korean", "ko-kr"},
        {"English", "ChineseTraditional", dh::Language::ChineseTraditional, "ChineseTraditional", "zh-tw"},
        {"English", "NoSuchLanguage", dh::Language::English, "English", "en-us"},
        {"German", nullptr, dh::Language::English, "English", "en-us"},
        {"Chinese", nullptr, dh::Language::ChineseSimplified, nullptr, "zh-cn"},
    };
    for (const Case& c : cases) {
        dh::Application::SetSystemLanguage(c.systemLanguage);
        dh::SettingsStore& settings = dh::Framework::Setting();
        settings.RemoveAllSettings();
        // The settings and the current language outlive a pass of the loop, so both are cleared;
        // otherwise a row could pass on the result of the row before it.
        dh::Framework::Localization().SetLanguage(dh::Language::Unspecified);
        if (c.stored) settings.SetString(Constant::Setting::Language, c.stored);
        LaunchSetup::ApplyLanguage();
        EXPECT_EQ(dh::Framework::Localization().GetLanguage(), c.shown)
            << c.systemLanguage << " / " << (c.stored ? c.stored : "-");
        if (c.storedAfter) EXPECT_EQ(settings.GetString(Constant::Setting::Language), c.storedAfter);
        else EXPECT_FALSE(settings.HasSetting(Constant::Setting::Language));
        EXPECT_EQ(LaunchSetup::ResourceVariant(), c.variant);
    }
}

TEST_F(LaunchSetupTest, SoundGroupsTakeTheirSettingsWithTheirDefaults) {
    dh::SettingsStore& settings = dh::Framework::Setting();
    settings.SetBool(Constant::Setting::SoundMuted, true);
    settings.SetFloat(Constant::Setting::UISoundVolume, 0.5f);
    LaunchSetup::ApplySound();
    // Nothing is stored for music, so it gets its default volume of 0.3 and is not muted. For
    // "Sound" only the muting is stored, and its volume stays at the default of 1.
    EXPECT_FLOAT_EQ(dh::SoundGroup::Get("Music").volume, 0.3f);
    EXPECT_FALSE(dh::SoundGroup::Get("Music").mute);
    EXPECT_TRUE(dh::SoundGroup::Get("Sound").mute);
    EXPECT_FLOAT_EQ(dh::SoundGroup::Get("Sound").volume, 1.0f);
    EXPECT_FLOAT_EQ(dh::SoundGroup::Get("UISound").volume, 0.5f);
}

TEST(LocalizationManagerTest, DictionaryTextsAndBadDictionaries) {
    dh::LogCapture log;
    dh::LocalizationManager localization;
    EXPECT_TRUE(localization.ParseDictionary(R"({"Menu.Start": "开始", "Count": 3})"));
    EXPECT_EQ(localization.GetString("Menu.Start"), "开始");
    // The number 3 is skipped without making the parse fail, so one odd entry does not cost the
    // other texts.
    EXPECT_FALSE(localization.HasRawString("Count")) << "only texts are kept";
    // A missing key comes back as its own text, which keeps it visible on screen.
    EXPECT_EQ(localization.GetString("Missing.Key"), "Missing.Key");
    EXPECT_FALSE(localization.ParseDictionary("[1, 2]"));
    EXPECT_FALSE(localization.ParseDictionary("{not json"));
    EXPECT_TRUE(log.Contains(dh::LogLevel::Warning, "Localization: the dictionary is not a JSON object of texts"));
    EXPECT_EQ(localization.GetString("Menu.Start"), "开始") << "a bad dictionary keeps the old texts";
}

}  // namespace
}  // namespace KorvelGame::test
