#pragma once

#include <string>

#include "platform/core/TypeBuilder.h"

namespace dh {

// A melee weapon whose swing turns the torso by `angleBody` degrees.
struct WeaponAxe {
    std::string idWeapon;
    float angleBody = 0.0f;

    static void Reflect(RecordFields<WeaponAxe>& f) {
        f.Field("idWeapon", &WeaponAxe::idWeapon).Field("angleBody", &WeaponAxe::angleBody);
    }
};

}  // namespace dh
