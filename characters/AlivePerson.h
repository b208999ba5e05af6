#pragma once

#include "characters/ZombieInHome.h"

namespace dh {

// A person's body as a scene author places it by hand: it stands and takes hits but
// makes no decisions of its own.
class AlivePerson : public ZombieInHome {
protected:
    void Update() override {}
};

}  // namespace dh
