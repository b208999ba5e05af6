#pragma once

#include "characters/IPeopleRescue.h"
#include "characters/IZombieBarricade.h"
#include "characters/IZombieTarget.h"
#include "platform/core/Ref.h"

namespace dh {

// What the zombies of the scene read and strike: the player, the barricade and the rescue
// mode on stage. Each registers itself when it is created and reads as missing once its
// object is gone (weak references); an empty entry means there is none on stage.
struct ZombieTargets {
    static Ref<IZombieTarget> player;
    static Ref<IZombieBarricade> barricade;
    static Ref<IPeopleRescue> rescue;

    // The player on stage and alive.
    static IZombieTarget* LivingPlayer();
};

}  // namespace dh
