#pragma once

#include "publisher/shell/IPlatform.h"

namespace KorvelGame {

// Defaults shared by every bridge; the rest is the bridge's own.
class PlatformBase : public IPlatform {
public:
    bool IsMiniGame() override { return false; }
    // The host's switches are on when it reports app type 1.
    bool SwitchEnable() override { return GetAppType() == 1; }
    void Login(const dh::UserData&) override {}
    bool InitAdSdkAtFirst() override { return false; }
    bool ShowSplashAd() override { return true; }
};

}  // namespace KorvelGame
