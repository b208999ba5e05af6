#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// What a curve of a state's motion drives on the node at `path` (relative to the
// animator's object; empty: that object).
enum class AnimatedProperty { PositionX, PositionY, Rotation };

// One curve of a state's motion: [seconds, value] keys, joined smoothly.
struct AnimatorCurveData {
    std::string path;
    std::string property;  // "x", "y" or "rotation" (local, degrees)
    std::vector<Vector2> keys;

    // Built when the controller is loaded.
    AnimatedProperty target = AnimatedProperty::PositionX;
    AnimationCurve curve;

    static void Reflect(RecordFields<AnimatorCurveData>& f);
};

// A method called by name on the animator's object when its state's clock passes `time`
// seconds: with `stringParameter` when it is set, else with `floatParameter`.
struct AnimatorEventData {
    float time = 0.0f;
    std::string function;
    float floatParameter = 0.0f;
    std::string stringParameter;

    static void Reflect(RecordFields<AnimatorEventData>& f);
};

}  // namespace dh
