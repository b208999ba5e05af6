#pragma once

#include <vector>

#include "platform/anim/Keyframe.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// A keyframed float curve: a cubic Hermite spline through every key. Keys added with
// AddKey get smooth tangents: an inner key takes the slope between its two neighbours,
// an end key the slope of its one segment (so two keys make a straight line). Outside
// its keys the curve holds the first or last value.
class AnimationCurve {
public:
    // Index of the new key, or -1 when a key at that time exists already.
    int AddKey(float time, float value);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    void ClearKeys() { keys.clear(); }

    static void Reflect(RecordFields<AnimationCurve>& f);

private:
    void SmoothTangent(int index);

    std::vector<Keyframe> keys;  // ascending time
};

}  // namespace dh
