#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "weapons/WeaponShell.h"

namespace dh {

class Transform;

// A weapon's ring of ejected shells (or dropped magazines): made once, the oldest reused.
struct SourceWeaponShell {
    Ref<WeaponShell> original;
    int numCreate = 0;
    int frame = 0;  // timeline frame of the weapon's animation; 0 ejects at the shot
    Vector2 position{};
    int impulse = 0;
    int angle = 0;
    int angleScatter = 0;
    int angleRotation = 0;
    Ref<Sprite> skin;
    int quantity = 1;
    std::vector<Ref<WeaponShell>> shells;
    int current = 0;

    SourceWeaponShell() = default;
    explicit SourceWeaponShell(int current_) : current(current_) {}

    // Makes the hidden pool, each copy named after the weapon.
    void CreatePool(const std::string& nameWeapon);
    // Ejects `quantity` objects from the weapon's local `position`.
    void Reset(const Transform& weapon);

    static void Reflect(RecordFields<SourceWeaponShell>& r) {
        r.Field("original", &SourceWeaponShell::original)
            .Field("numCreate", &SourceWeaponShell::numCreate)
            .Field("frame", &SourceWeaponShell::frame)
            .Field("position", &SourceWeaponShell::position)
            .Field("impulse", &SourceWeaponShell::impulse)
            .Field("angle", &SourceWeaponShell::angle)
            .Field("angleScatter", &SourceWeaponShell::angleScatter)
            .Field("angleRotation", &SourceWeaponShell::angleRotation)
            .Field("skin", &SourceWeaponShell::skin)
            .Field("quantity", &SourceWeaponShell::quantity);
    }
};

}  // namespace dh
