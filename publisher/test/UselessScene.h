#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

class RewardedVideoAdEventArgs;

// The advertisement test scene: one button per advertisement request, and a dialog that
// tells how a test reward ended.
class UselessScene : public dh::Behaviour {
public:
    static constexpr const char* TestRewardItem = "Korvel888";

    // The scene the back button returns to.
    std::string backScene = "main_menu";

    static void Reflect(dh::TypeBuilder<UselessScene>& t);

    void OnBtnNativeAdShowClick();
    void OnBtnNativeAdHideClick();
    void OnBtnBannerAdShowClick();
    void OnBtnBannerAdHideClick();
    void OnBtnInterstitialAdShowClick();
    void OnBtnInterstitialAdHideClick();
    void OnBtnRewardAdShowClick();
    void OnBtnCopyDeviceIdClick() {}
    void OnBtnBackClick();
    void OnRewardedEvent(const RewardedVideoAdEventArgs& e);

    int NativeAdShowCount() const { return m_NativeAdShowCount; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    int m_NativeAdShowCount = 0;
    int subscription = 0;
};

}  // namespace KorvelGame
