#include "characters/ZombieWithCharacter.h"

#include <algorithm>
#include <cmath>

#include "characters/ZombieCharacteristic.h"
#include "platform/core/GameObject.h"

namespace dh {

void ZombieWithCharacter::Reflect(RecordFields<ZombieWithCharacter>& r) {
    r.Field("priority", &ZombieWithCharacter::priority)
        .Field("rangePriorityMin", &ZombieWithCharacter::rangePriorityMin)
        .Field("rangePriorityMax", &ZombieWithCharacter::rangePriorityMax)
        .Field("zombie", &ZombieWithCharacter::zombie)
        .Field("characters", &ZombieWithCharacter::characters)
        .Field("sizeLowerPriority", &ZombieWithCharacter::sizeLowerPriority);
}

void ZombieWithCharacter::SetLowerPriority(std::vector<ZombieWithCharacter>& rows, float totalOnStage) {
    // With nothing to spread over, no pick lowers a weight.
    if (totalOnStage <= 0.0f) {
        for (ZombieWithCharacter& row : rows) row.sizeLowerPriority = 0.0f;
        return;
    }
    float sum = 0.0f;
    for (const ZombieWithCharacter& row : rows) sum += row.priority;
    for (ZombieWithCharacter& row : rows) row.sizeLowerPriority = std::floor(sum / totalOnStage * 100.0f) / 100.0f;
}

void ZombieWithCharacter::LowerPriority() { priority = std::max(0.0f, priority - sizeLowerPriority); }

}  // namespace dh
