/*
 * Checks that values of four types saved by one settings store come back from a second one with
 * their types intact. A round trip sets values, calls Save and then constructs a new
 * SettingsStore, which reads the file in the fixture's data directory. Without Save the second
 * store sees nothing. A file that is not valid JSON leads to defaults and a warning instead of a
 * failure.
 */
#include "platform/framework/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkFixture.h"

namespace dh::test {
namespace {

using SettingsStoreTest = FrameworkFixture;

TEST_F(SettingsStoreTest, SavedValuesComeBackFromTheDataDirectoryWithTheirTypes) {
    {
        // The inner scope destroys this store before the next one is built, so the values checked
        // below must come from the file.
        SettingsStore settings;
        settings.SetBool("Setting.PrivacyAgree", true);
        settings.SetString("Setting.Language", "Korean");
        settings.SetFloat("Setting.MusicVolume", 0.3f);
        settings.SetInt("Count", 7);
        ASSERT_TRUE(settings.Save());
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir / SettingsStore::FileName));
    SettingsStore reread;
    EXPECT_TRUE(reread.GetBool("Setting.PrivacyAgree"));
    EXPECT_EQ(reread.GetString("Setting.Language"), "Korean");
    EXPECT_FLOAT_EQ(reread.GetFloat("Setting.MusicVolume", 1.0f), 0.3f);
    EXPECT_EQ(reread.GetInt("Count"), 7);
    EXPECT_EQ(reread.Count(), 4);
}

TEST_F(SettingsStoreTest, SettersDoNotSaveByThemselves) {
    SettingsStore settings;
    settings.SetBool("Setting.SoundMuted", true);
    SettingsStore other;
    EXPECT_FALSE(other.HasSetting("Setting.SoundMuted"));
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    SettingsStore settings;
    settings.SetString("Setting.Language", "English");
    // The key exists but holds a string, so the bool and int getters must hand back the caller's
    // default, here true and 3, rather than convert "English".
    EXPECT_EQ(settings.GetBool("Setting.Language", true), true);
    EXPECT_EQ(settings.GetInt("Setting.Language", 3), 3);
    EXPECT_FLOAT_EQ(settings.GetFloat("Setting.SoundVolume", 1.0f), 1.0f);
    EXPECT_EQ(settings.GetString("missing", "x"), "x");
}

TEST_F(SettingsStoreTest, RemovedKeysStayRemovedAfterSaving) {
    SettingsStore settings;
    settings.SetBool("a", true);
    settings.SetBool("b", true);
    settings.RemoveSetting("a");
    ASSERT_TRUE(settings.Save());
    SettingsStore reread;
    EXPECT_FALSE(reread.HasSetting("a"));
    EXPECT_TRUE(reread.HasSetting("b"));
}

TEST_F(SettingsStoreTest, ABrokenFileIsKeptAsideAndDefaultsAreUsed) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the store below is constructed.
    std::ofstream(dataDir / SettingsStore::FileName) << "{ not json";
    SettingsStore settings;
    EXPECT_FALSE(settings.GetBool("Setting.PrivacyAgree"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "is not a JSON object"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "settings.json.broken"));
    settings.SetBool("Setting.PrivacyAgree", true);
    ASSERT_TRUE(settings.Save());
    EXPECT_TRUE(SettingsStore().GetBool("Setting.PrivacyAgree"));
}

}  // namespace
}  // namespace dh::test
