/*
 * Binds the record's two members to field names, through which reflection reaches them.
 */
#include "characters/AnimationColliderTrigger.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationColliderTrigger::Reflect(RecordFields<AnimationColliderTrigger>& r) {
    r.Field("nameOrTag", &AnimationColliderTrigger::nameOrTag).Field("triggers", &AnimationColliderTrigger::triggers);
}

}  // namespace dh
