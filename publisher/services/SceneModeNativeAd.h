#pragma once

#include "platform/core/Behaviour.h"

namespace KorvelGame {

// Placed in scenes that ask for a native advertisement when they start.
class SceneModeNativeAd : public dh::Behaviour {
protected:
    void Start() override;
};

}  // namespace KorvelGame
