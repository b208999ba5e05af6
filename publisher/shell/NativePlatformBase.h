#pragma once

#include "publisher/shell/PlatformBase.h"
#include "publisher/shell/SimulatedAdDialogs.h"

namespace KorvelGame {

// Base of the bridges to native hosts.
class NativePlatformBase : public PlatformBase {
public:
    const SimulatedAdDialogs& SimulatedAds() const { return simulatedAds; }

private:
    SimulatedAdDialogs simulatedAds{true};
};

}  // namespace KorvelGame
