#pragma once

#include "platform/core/Behaviour.h"

namespace KorvelGame {

// Put on the root object before the ad facade: when the build is for a mini-game
// platform, the desktop stands in for that platform's runtime and installs its bridge.
class DesktopMiniGameRuntime : public dh::Behaviour {
protected:
    void Awake() override;
};

}  // namespace KorvelGame
