#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// A way into a scene that players do not stumble on: `taps` presses of its button, each
// within `withinSeconds` (real time) of the one before, load `sceneName`.
class HiddenSceneEntry : public dh::Behaviour {
public:
    std::string sceneName;
    int taps = 5;
    float withinSeconds = 1.0f;

    static void Reflect(dh::TypeBuilder<HiddenSceneEntry>& t);

    void Tap();

private:
    int count = 0;
    float lastTap = -1000.0f;
};

}  // namespace KorvelGame
