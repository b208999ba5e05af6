#pragma once

namespace dh {

class Transform;

// The barricade as the zombies see it: where it stands and what a strike does to it.
// The barricade component implements it and registers itself in `ZombieTargets::barricade`
// while it stands; a broken barricade unregisters.
class IZombieBarricade {
public:
    virtual ~IZombieBarricade() = default;

    virtual Transform& BarricadeTransform() const = 0;
    virtual void OnStrikeZombie(float damage) = 0;
};

}  // namespace dh
