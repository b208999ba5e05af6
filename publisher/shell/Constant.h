/*
 * Gathers the fixed texts that the shell shares with the settings store and the host, along with
 * the default volumes. The nested namespaces keep equal names apart: PrivacyPolicy is a host
 * method in one and a page kind in another. The identifiers can be renamed freely, but the text
 * values are agreed with the other side.
 */
#pragma once

namespace KorvelGame::Constant {

// Keys of the application settings store.
namespace Setting {
// Changing one of these texts makes a value already saved under the old key unreachable.
inline constexpr const char* PrivacyAgree = "Setting.PrivacyAgree";
inline constexpr const char* Language = "Setting.Language";
// Music, sound and UI sound each have a muted key and a separate volume key, so muting need not
// overwrite the chosen volume.
inline constexpr const char* MusicMuted = "Setting.MusicMuted";
inline constexpr const char* SoundMuted = "Setting.SoundMuted";
inline constexpr const char* UISoundMuted = "Setting.UISoundMuted";
inline constexpr const char* MusicVolume = "Setting.MusicVolume";
inline constexpr const char* SoundVolume = "Setting.SoundVolume";
inline constexpr const char* UISoundVolume = "Setting.UISoundVolume";
// Music starts at 0.3, well below the two sound channels at 1.0.
inline constexpr float DefaultMusicVolume = 0.3f;
inline constexpr float DefaultSoundVolume = 1.0f;
inline constexpr float DefaultUISoundVolume = 1.0f;
}  // namespace Setting

// Names of the host activity's methods.
namespace AdMethodName {
// These texts must match the host's method names letter for letter, as the compiler cannot check
// them.
inline constexpr const char* GetAppType = "GetAppType";
inline constexpr const char* AllowVexelQuit = "AllowVexelQuit";
inline constexpr const char* Login = "Login";
inline constexpr const char* InitAdSdkAtFirst = "InitAdSdkAtFirst";
inline constexpr const char* ShowSplashAd = "ShowSplashAd";
inline constexpr const char* ShowFullScreenAd = "ShowFullScreenAd";
inline constexpr const char* ShowRewardedVideoAd = "ShowRewardedVideoAd";
inline constexpr const char* ShowInterstitialAd = "ShowInterstitialAd";
inline constexpr const char* HideInterstitialAd = "HideInterstitialAd";
inline constexpr const char* ShowInterstitialVideoAd = "ShowInterstitialVideoAd";
inline constexpr const char* ShowNativeAd = "ShowNativeAd";
inline constexpr const char* HideNativeAd = "HideNativeAd";
inline constexpr const char* ShowNativeIconAd = "ShowNativeIconAd";
inline constexpr const char* ShowBannerAd = "ShowBannerAd";
inline constexpr const char* HideBannerAd = "HideBannerAd";
inline constexpr const char* MoreWonderful = "MoreWonderful";
inline constexpr const char* MoreWonderfulAllowed = "MoreWonderfulAllowed";
// The identifier and the host's name differ here, so search for "ShowContact" on the host side.
inline constexpr const char* ContactCustomerService = "ShowContact";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* GetAppLanguage = "GetAppLanguage";
inline constexpr const char* Quit = "Quit";
inline constexpr const char* IsTimeEnable = "IsTimeEnable";
inline constexpr const char* ShowToast = "ShowToast";
// Here too the names differ: the host's method is "SetLoopAdState".
inline constexpr const char* LoopAd = "SetLoopAdState";
}  // namespace AdMethodName

// Kinds of privacy page the host shows.
namespace Privacy {
// These lower-case values name a page, and are not to be confused with the "PrivacyPolicy" method
// above.
inline constexpr const char* PrivacyPolicy = "privacy";
inline constexpr const char* Personal = "personal";
inline constexpr const char* SDK = "sdk";
}  // namespace Privacy

}  // namespace KorvelGame::Constant
