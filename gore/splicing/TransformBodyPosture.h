#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Transform;

// The recorded pose of one body part: local x, local y and rotation in degrees.
struct TransformBodyPosture {
    std::string name;
    Vector3 transform{};

    // Takes the pose of `transformBody` (used while authoring).
    void Record(const Transform& transformBody);

    static void Reflect(RecordFields<TransformBodyPosture>& r);
};

}  // namespace dh
