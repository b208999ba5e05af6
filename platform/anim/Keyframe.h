#pragma once

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves
// and enters it with.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static void Reflect(RecordFields<Keyframe>& f);
};

}  // namespace dh
