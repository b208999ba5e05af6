#pragma once

#include <string>
#include <vector>

#include "characters/CorpseRing.h"
#include "characters/SortingByHeight.h"
#include "platform/core/Ref.h"

namespace dh {

class ZombieInHome;

// What the zombie bodies of one running world share: every body of the scene, the
// corpses kept, the last one-clip sound started, and the drawing order by height.
struct ZombieBodies {
    std::vector<Ref<ZombieInHome>> entities;
    CorpseRing<ZombieInHome> ragdolls{6};
    std::string lastPlaySound;
    SortingByHeight sorting;
};

}  // namespace dh
