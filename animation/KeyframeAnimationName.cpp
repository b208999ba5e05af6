/*
 * Lists the five stage labels as data fields; each is a ClipRangeName, so that type's own field
 * traits read it, not the plain string ones.
 */
#include "animation/KeyframeAnimationName.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void KeyframeAnimationName::Reflect(RecordFields<KeyframeAnimationName>& f) {
    f.Field("addBullet", &KeyframeAnimationName::addBullet)
        .Field("anotherBullet", &KeyframeAnimationName::anotherBullet)
        .Field("completeBullet", &KeyframeAnimationName::completeBullet)
        .Field("bolt", &KeyframeAnimationName::bolt)
        .Field("onEnable", &KeyframeAnimationName::onEnable);
}

}  // namespace dh
