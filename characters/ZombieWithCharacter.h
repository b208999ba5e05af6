#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class GameObject;
class ZombieCharacteristic;

// A row of a spawner's table: a body template, the kind it is given, and its weight.
struct ZombieWithCharacter {
    float priority = 0.0f;
    float rangePriorityMin = 0.0f;
    float rangePriorityMax = 0.0f;
    Ref<GameObject> zombie;
    Ref<ZombieCharacteristic> characters;
    float sizeLowerPriority = 0.0f;

    // Each row's share of the total weight per zombie on stage, in hundredths.
    static void SetLowerPriority(std::vector<ZombieWithCharacter>& rows, float totalOnStage);
    void LowerPriority();

    static void Reflect(RecordFields<ZombieWithCharacter>& r);
};

}  // namespace dh
