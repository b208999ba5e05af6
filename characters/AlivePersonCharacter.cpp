#include "characters/AlivePersonCharacter.h"

#include "characters/AlivePersonBehaviour.h"
#include "characters/ZombieInHome.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AlivePersonCharacter::Reflect(TypeBuilder<AlivePersonCharacter>&) {}

void AlivePersonCharacter::OnStartZombie(ZombieInHome& zombie) {
    ZombieCharacteristic::OnStartZombie(zombie);
    sceneZombie = &zombie;
    zombie.soundsRage.clear();
    zombie.soundsPain.clear();
    zombie.soundsDie.clear();
    // Each person dies of the limb it lost itself, not the last one started, so that
    // with several people on stage the one the player maimed is the one that falls.
    for (const Ref<AreaDamage>& area : zombie.areas())
        if (area)
            area->AddComponentListener(
                ComponentListener<DestroyBodyJoints>::Of(zombie, &ZombieInHome::DeathOfSeveredLimb));
}

std::unique_ptr<EntityBehaviour> AlivePersonCharacter::GetBehaviour(ZombieInHome& zombie) const {
    return std::make_unique<AlivePersonBehaviour>(&zombie);
}

}  // namespace dh
