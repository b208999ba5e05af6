#pragma once

#include <string>

namespace dh {
class Sprite;
}

namespace KorvelGame {

// UI pictures named as built-in resources ("UI/UISprites/..."): each resource names the
// generated sprite that shows it, as {"sprite": NAME}.
class UIResources {
public:
    // Null, with a warning, when the resource or its sprite is missing.
    static dh::Sprite* LoadSprite(const std::string& resource);
};

}  // namespace KorvelGame
