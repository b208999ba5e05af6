#pragma once

#include "player/Player.h"
#include "tests/app/GameFixture.h"

namespace dh::test {

// The shipped player template on the floor under a camera, as the levels place him.
class ShippedPlayerFixture : public GameFixture {
protected:
    // Loads the room with the player and runs its first frame.
    void Load();
    // Moves on to an empty room and forgets what the player carried out of this one.
    void LeaveAndForget();

    Player* player = nullptr;
};

}  // namespace dh::test
