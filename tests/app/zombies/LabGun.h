#pragma once

#include "characters/lab/ScriptedTurret.h"
#include "platform/core/Vector.h"

namespace dh::test {

// The zombie lab's rifle as a test's gun: it fires only when told to.
struct LabGun {
    // A gun object named "Gun" in the loaded scene.
    static ScriptedTurret& Add();
    // One ray from `from` through `target`, stopping at its first contact.
    static void Shoot(ScriptedTurret& gun, Vector2 from, Vector2 target);
};

}  // namespace dh::test
