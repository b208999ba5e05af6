/*
 * Registers a key's time, value and both tangents as record fields under their member names.
 */
#include "platform/anim/Keyframe.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void Keyframe::Reflect(RecordFields<Keyframe>& f) {
    f.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

}  // namespace dh
