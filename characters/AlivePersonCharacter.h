#pragma once

#include <memory>

#include "characters/ZombieCharacteristic.h"
#include "platform/core/Ref.h"

namespace dh {

// A person to be saved: the zombie body dressed as a civilian, silent, who walks past the
// player to safety and dies when a limb is cut off.
class AlivePersonCharacter : public ZombieCharacteristic {
public:
    static void Reflect(TypeBuilder<AlivePersonCharacter>& t);

    // The person started last.
    Ref<ZombieInHome> sceneZombie;

    void OnStartZombie(ZombieInHome& zombie) override;
    std::unique_ptr<EntityBehaviour> GetBehaviour(ZombieInHome& zombie) const override;
};

}  // namespace dh
