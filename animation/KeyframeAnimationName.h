#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The label names a weapon's curve clip uses for its stages; empty when a weapon has no
// such stage.
struct KeyframeAnimationName {
    std::string addBullet;       // begin loading
    std::string anotherBullet;   // load one more round
    std::string completeBullet;  // loading finished
    std::string bolt;            // work the bolt after an empty magazine
    std::string onEnable;        // taken in hand

    static void Reflect(RecordFields<KeyframeAnimationName>& f);
};

}  // namespace dh
