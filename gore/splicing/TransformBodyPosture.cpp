/*
 * Fills a pose record from a live transform, taking the name from the object that carries it.
 */
#include "gore/splicing/TransformBodyPosture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void TransformBodyPosture::Reflect(RecordFields<TransformBodyPosture>& r) {
    r.Field("name", &TransformBodyPosture::name).Field("transform", &TransformBodyPosture::transform);
}

void TransformBodyPosture::Record(const Transform& transformBody) {
    name = transformBody.GetGameObject().Name();
    const Vector3 local = transformBody.LocalPosition();
    // The z slot carries the rotation, so the transform's local z is not kept.
    transform = {local.x, local.y, Mathf::FloorTo(transformBody.LocalRotation(), 2)};
}

}  // namespace dh
