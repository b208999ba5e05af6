#pragma once

namespace dh {

// The firing weapon as hit records see it; the weapon component implements it.
class IWeaponHands {
public:
    virtual ~IWeaponHands() = default;
    // Rounds now in the magazine.
    virtual int CurrentMagazine() const = 0;
};

}  // namespace dh
