/*
 * Binds the names scene and steps to the fields of a level's preparation.
 */
#include "modes/LevelPreparation.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void LevelPreparation::Reflect(RecordFields<LevelPreparation>& r) {
    r.Field("scene", &LevelPreparation::scene).Field("steps", &LevelPreparation::steps);
}

}  // namespace dh
