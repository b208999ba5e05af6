#pragma once

#include <string>

namespace dh {

class Image;
class Sprite;
class Text;

// What a weapon's detail panel shows, for the store's cells and the in-level list alike.
struct WeaponProperties {
    Sprite* icon = nullptr;
    std::string nameFull;
    float damage = 0.0f;
    float magazineSize = 0.0f;
    float speedShot = 0.0f;
    float timeReload = 0.0f;

    // Four lines: damage, then magazine, rate and reload, each "- -" when unknown (0).
    std::string Lines() const;
    static void Show(Image* image, Text* name, Text* properties, const WeaponProperties& weapon);
    // Puts a weapon's icon on an image, untinted, so an image left clear until now shows it.
    static void ShowIcon(Image* image, Sprite* icon);
};

}  // namespace dh
