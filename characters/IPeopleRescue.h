#pragma once

namespace dh {

class ZombieInHome;

// The rescue mode as the people to be saved see it. The mode component implements it and
// registers itself in `ZombieTargets::rescue`.
class IPeopleRescue {
public:
    virtual ~IPeopleRescue() = default;

    // A person got past the player to safety.
    virtual void OnSavedPerson() = 0;
    virtual void OnDeathPeople(ZombieInHome& person) = 0;
};

}  // namespace dh
