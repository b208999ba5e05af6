#pragma once

#include "publisher/shell/PlatformBase.h"
#include "publisher/shell/SimulatedAdDialogs.h"

namespace KorvelGame {

// Base of the bridges to mini-game platforms.
class MiniGamePlatformBase : public PlatformBase {
public:
    bool IsMiniGame() override { return true; }
    bool SwitchEnable() override { return false; }
    // Advertisements that depend on the switches are allowed only while they are on.
    virtual bool AllowShowAd(bool flag) { return flag ? SwitchEnable() : true; }
    // Analytics start-up, after the login.
    virtual void InitUmaSDK() {}

    const SimulatedAdDialogs& SimulatedAds() const { return simulatedAds; }

private:
    SimulatedAdDialogs simulatedAds{false};
};

}  // namespace KorvelGame
