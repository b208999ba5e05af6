#pragma once

#include <string>

namespace dh {

class Button;
class Image;

// The weapon store on a mode's start screen, as the start screen uses it.
class IWeaponStore {
public:
    virtual ~IWeaponStore() = default;

    virtual Button* ButtonShow() const = 0;
    virtual Button* ButtonClose() const = 0;
    // Loads the balance and the bought weapons once per store.
    virtual void Load() = 0;
    // Shows every weapon as bought.
    virtual void BuyAll() = 0;
    // Balance and its save key.
    virtual void SetMoney(int value) = 0;
    // "$" and the balance.
    virtual std::string GetMoney() = 0;
    virtual std::string SelectedMain() = 0;
    virtual std::string SelectedBackup() = 0;
    // Puts the icon of the store's weapon `id` on `image`.
    virtual void ShowWeaponIcon(const std::string& id, Image& image) = 0;
};

}  // namespace dh
