/*
 * Keeps a list of keys in ascending time and reads values between them by cubic Hermite
 * interpolation. AddKey inserts in order and recomputes the slopes around the new key; Evaluate
 * relies on that order for its binary search, and on distinct times for its division by the span.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationCurve::Reflect(RecordFields<AnimationCurve>& f) { f.Field("keys", &AnimationCurve::keys); }

int AnimationCurve::AddKey(float time, float value) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time) return -1;
    const int index = static_cast<int>(at - keys.begin());
    keys.insert(at, Keyframe{time, value, 0.0f, 0.0f});
    // A new key changes its neighbours' slopes as well, so up to three keys are redone.
    for (int i = std::max(0, index - 1); i <= std::min(Length() - 1, index + 1); ++i) SmoothTangent(i);
    return index;
}

void AnimationCurve::SmoothTangent(int index) {
    const int last = Length() - 1;
    if (last < 1) {
        keys[index].inTangent = keys[index].outTangent = 0.0f;
        return;
    }
    const Keyframe& before = keys[std::max(0, index - 1)];
    const Keyframe& after = keys[std::min(last, index + 1)];
    // Distinct ascending times keep the divisor above zero. Keys (0, 0), (1, 2) and (2, 2) give
    // the middle one a slope of 1.
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys[index].inTangent = keys[index].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written so that a time of NaN reads the first key instead of no key at all.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above leave `time` strictly between the first and the last key, so both
    // neighbours exist.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace dh
