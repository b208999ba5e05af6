/*
 * Lists the sprite to replace, the colour reset and the candidate sprites as data fields.
 */
#include "animation/RandomSpriteName.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void RandomSpriteName::Reflect(RecordFields<RandomSpriteName>& f) {
    f.Field("replace", &RandomSpriteName::replace)
        .Field("resetColor", &RandomSpriteName::resetColor)
        .Field("sprites", &RandomSpriteName::sprites);
}

}  // namespace dh
