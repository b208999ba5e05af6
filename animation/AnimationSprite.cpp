/*
 * Publishes a sequence's name and sprite list as record fields under fixed keys.
 */
#include "animation/AnimationSprite.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationSprite::Reflect(RecordFields<AnimationSprite>& f) {
    f.Field("name", &AnimationSprite::name).Field("frames", &AnimationSprite::frames);
}

}  // namespace dh
