#pragma once

namespace dh {

class ZombieInHome;

// The owner of a spawned zombie (its spawner) hears of its death, its destruction and its
// fall onto broken legs. Each is called once per zombie.
class IZombieListener {
public:
    virtual ~IZombieListener() = default;

    virtual void OnZombieDeath(ZombieInHome& zombie) = 0;
    // The zombie's object is being destroyed, dead or not.
    virtual void OnZombieDestroy(ZombieInHome& zombie) = 0;
    virtual void OnSwitchStandBreakLeg(ZombieInHome& zombie) = 0;
};

}  // namespace dh
