#pragma once

#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

// A row of a spawner's table: a zombie template, the kind it is given, and its weight.
struct ZombieWithCharacter {
    float priority = 1.0f;
    // The row's slice of the weight line, recomputed before every pick.
    float rangePriorityMin = 0.0f;
    float rangePriorityMax = 0.0f;
    Ref<GameObject> zombie;
    Ref<DataAsset> characters;
    // Weight taken off per pick when the spawner lowers weights.
    float sizeLowerPriority = 0.0f;

    static void Reflect(RecordFields<ZombieWithCharacter>& f);

    // Every row loses (sum of weights ÷ totalOnStage), floored to hundredths, per pick.
    static void SetLowerPriority(std::vector<ZombieWithCharacter>& rows, int totalOnStage);
    void LowerPriority();
};

}  // namespace dh
