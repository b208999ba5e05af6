#pragma once

#include <string>

#include "platform/core/Seam.h"

namespace dh {

class GameObject;

// What the game run reads and changes in the parts built on top of it.

// The weapon store's chosen weapons, which the player takes up.
class IRunWeaponStore {
public:
    virtual ~IRunWeaponStore() = default;
    virtual std::string MainWeapon() const = 0;
    virtual std::string BackupWeapon() const = 0;
};

// A screen switcher on a menu object.
class IScreenSwitcher {
public:
    virtual ~IScreenSwitcher() = default;
    virtual void Show() = 0;
    virtual void Close() = 0;
    // Back to the screen shown before this one, or Close() when there was none.
    virtual void CloseBack() = 0;
};

// Menus: the screen switchers.
class IRunMenus {
public:
    virtual ~IRunMenus() = default;
    virtual IScreenSwitcher* AddScreenSwitcher(GameObject& screen) = 0;
};

// The barricade's health carried through the run.
class IRunBarricade {
public:
    virtual ~IRunBarricade() = default;
    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float health) = 0;
};

// Filled by the game's composition root; not reset between tests.
struct RunSeams {
    static Seam<IRunWeaponStore> weaponStore;
    static Seam<IRunMenus> menus;
    static Seam<IRunBarricade> barricade;
};

}  // namespace dh
