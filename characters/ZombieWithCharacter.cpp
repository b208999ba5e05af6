/*
 * Lowers the rows' pick weights by one step shared by the whole table.
 */
#include "characters/ZombieWithCharacter.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace dh {

void ZombieWithCharacter::Reflect(RecordFields<ZombieWithCharacter>& f) {
    f.Field("priority", &ZombieWithCharacter::priority)
        .Field("zombie", &ZombieWithCharacter::zombie)
        .Field("characters", &ZombieWithCharacter::characters);
}

void ZombieWithCharacter::SetLowerPriority(std::vector<ZombieWithCharacter>& rows, int totalOnStage) {
    float sum = 0.0f;
    for (const ZombieWithCharacter& row : rows) sum += row.priority;
    // Weights 3 and 2 with totalOnStage 3 give 1.66; a total of zero or less gives 0, which avoids
    // the division and leaves weights unchanged.
    const float size = totalOnStage > 0 ? Mathf::FloorTo(sum / static_cast<float>(totalOnStage), 2) : 0.0f;
    for (ZombieWithCharacter& row : rows) row.sizeLowerPriority = size;
}

void ZombieWithCharacter::LowerPriority() { priority = std::max(0.0f, priority - sizeLowerPriority); }

}  // namespace dh
