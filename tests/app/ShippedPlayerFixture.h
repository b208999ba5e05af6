#pragma once

#include "platform/core/Vector.h"
#include "player/Player.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {

// The shipped player template on the floor under a camera, as the levels place him.
class ShippedPlayerFixture : public GameFixture {
protected:
    // The frame time the tests of the player step with.
    static constexpr float frame = 1.0f / 60.0f;

    // Loads the room with the player and runs its first frame.
    void Load();
    // Moves on to an empty room and forgets what the player carried out of this one.
    void LeaveAndForget();

    // Frames until the weapon coming up is in hand; false when it never is.
    bool RunSwitch();
    WeaponHands& Held() const { return *player->CurrentWeapon(); }
    // The arm that holds the weapon in hand.
    Transform& Arm() const { return *Held().GetTransform().Parent(); }
    // The point `distance` away at `degrees` from the held weapon's muzzle line, in the
    // world of an unmirrored player.
    Vector2 AimPoint(float degrees, float distance) const;
    // Screen pixels of a world point under the main camera.
    static Vector2 ScreenOf(Vector2 world);

    Player* player = nullptr;
};

}  // namespace dh::test
