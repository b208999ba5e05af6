/*
 * Defines the shared target entries and a lookup that gives null for a missing or dead player.
 */
#include "characters/ZombieTargets.h"

namespace dh {

Ref<IZombieTarget> ZombieTargets::player;
Ref<IZombieBarricade> ZombieTargets::barricade;
Ref<IPeopleRescue> ZombieTargets::rescue;

IZombieTarget* ZombieTargets::LivingPlayer() {
    IZombieTarget* target = player.Get();
    return target && !target->IsDead() ? target : nullptr;
}

}  // namespace dh
