#pragma once

#include "animation/ClipRangeName.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The label names a weapon's curve clip uses for its stages; empty when a weapon has no
// such stage.
struct KeyframeAnimationName {
    ClipRangeName addBullet;       // begin loading
    ClipRangeName anotherBullet;   // load one more round
    ClipRangeName completeBullet;  // loading finished
    ClipRangeName bolt;            // work the bolt after an empty magazine
    ClipRangeName onEnable;        // taken in hand

    static void Reflect(RecordFields<KeyframeAnimationName>& f);
};

}  // namespace dh
