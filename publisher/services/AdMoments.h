#pragma once

#include <string>

namespace KorvelGame {

// The moments at which the game's screens ask for advertisements. Every native request
// goes through the throttle key "ShowNative", so screens opening in quick succession
// make one request; hiding is never throttled.
class AdMoments {
public:
    static constexpr float NativeCooldown = 1.0f;
    static constexpr float PauseCooldown = 0.2f;
    // Screens whose native advertisement is requested without the host's limit.
    static constexpr const char* SettingsScreenName = "Настройки";
    static constexpr const char* ResultScreenName = "Результат";

    // A scene with a SceneModeNativeAd marker starts.
    static void SceneWithNativeAdStarted();
    // A menu screen is shown; `screenName` is the name of the screen's object.
    static void MenuScreenShown(const std::string& screenName);
    // The weapon store opens, or a weapon is opened in it.
    static void StoreOpened();
    static void LevelCompleteTitleShown();
    static void GamePaused();
    static void ResultScreenStarted();

    // Play resumes: banner and native advertisements are hidden.
    static void HideAds();

private:
    static void ThrottledNative(bool isLimit, float cooldown);
};

}  // namespace KorvelGame
