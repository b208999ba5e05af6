/*
 * Supplies gore tests with a prepared world and short builders for textures, sprites and damage
 * areas. Textures and sprites are owned by the fixture and handed out as plain pointers, while an
 * area belongs to the object it is added to.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gore/GoreTypes.h"
#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A world with the gore types registered, and owned textures and sprites for the tests.
class GoreFixture : public WorldFixture {
protected:
    // A derived fixture that overrides this must call it before it creates gore components.
    void SetUp() override {
        RegisterGoreTypes();
        WorldFixture::SetUp();
    }

    Texture2D* MakeTexture(int w, int h, Color fill, const std::string& name = "tex") {
        auto t = std::make_unique<Texture2D>(w, h);
        t->SetName(name);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, fill);
        // The vector holds owning pointers, so its growth moves those and not the textures, and
        // pointers handed out earlier stay valid until the fixture is destroyed.
        textures.push_back(std::move(t));
        return textures.back().get();
    }

    Sprite* MakeSprite(Texture2D* texture, const std::string& name, Vector2 pivot = {0.5f, 0.5f}, float ppu = 100.0f) {
        auto s = std::make_unique<Sprite>(texture, pivot, ppu);
        s->SetName(name);
        sprites.push_back(std::move(s));
        return sprites.back().get();
    }

    Sprite* MakeSprite(int w, int h, const std::string& name) {
        return MakeSprite(MakeTexture(w, h, Color::White(), name), name);
    }

    // An area on a new object; started by the first frame.
    static AreaDamage* MakeArea(GameObject* on, const std::string& name, float health, float radius = 0.5f) {
        // The fields are filled before a frame runs, so the area starts with them.
        auto* area = on->AddComponent<AreaDamage>();
        area->areaName = name;
        area->health = health;
        area->radius = radius;
        return area;
    }

    // Declared before the sprites, and therefore destroyed after them, so a sprite does not
    // outlive its texture.
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace dh::test
