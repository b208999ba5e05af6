/*
 * Gives rendering tests an offscreen display, a camera with a fixed view and helpers that build
 * sprites and read pixels back. A test makes a texture, wraps it in a sprite, places it with
 * AddSprite, steps a frame and compares the captured colour. The fixture owns the textures and
 * sprites, so the raw pointers handed out stay valid for the whole test.
 */
#pragma once

#include <memory>

#include <cmath>

#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A headless display of 160x120 pixels and a camera showing 4 x 3 world units around
// the origin: 40 pixels per unit, the origin at pixel (80, 60).
class RenderFixture : public WorldFixture {
protected:
    static constexpr int width = 160;
    static constexpr int height = 120;
    static constexpr Color background{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};

    void SetUp() override {
        RegisterRenderTypes();
        WorldFixture::SetUp();
        // A failed open ends SetUp here, and googletest then skips the test body, so no test runs
        // with a null camera.
        ASSERT_TRUE(display.Open(true, width, height)) << "offscreen display";
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // This is half the visible height: 2 * 1.5 = 3 units over 120 pixels gives 40 pixels per
        // unit.
        camera->orthographicSize = 1.5f;
        camera->backgroundColor = background;
    }

    void TearDown() override {
        // The display closes while the world still exists; the base fixture comes down after it.
        display.Close();
        WorldFixture::TearDown();
    }

    // A texture of one colour, kept for the test's length.
    Texture2D* SolidTexture(int w, int h, Color c) {
        auto t = std::make_unique<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
        // Point filtering keeps neighbouring texels from blending, which matters to tests that
        // paint halves in different colours.
        t->filterMode = FilterMode::Point;
        textures.push_back(std::move(t));
        return textures.back().get();
    }

    // At the default 40 pixels per unit one texture pixel covers one screen pixel. The pivot is
    // the centre.
    Sprite* MakeSprite(Texture2D* texture, float ppu = 40.0f) {
        sprites.push_back(std::make_unique<Sprite>(texture, Vector2{0.5f, 0.5f}, ppu));
        return sprites.back().get();
    }

    SpriteRenderer* AddSprite(const char* name, Sprite* sprite, Vector3 position = {}) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }

    // Draws one frame and returns the colour at pixel (x, y), y counted from the bottom.
    Color PixelAfterFrame(int x, int y) {
        Step();
        return PixelOfLastFrame(x, y);
    }

    // Captures again without stepping, so several pixels of one frame can be compared. Without a
    // captured frame it returns the clear colour.
    Color PixelOfLastFrame(int x, int y) {
        frame = display.CaptureTexture();
        if (!frame) return Color::Clear();
        return frame->GetPixel(x, y);
    }

    // Compares red, green and blue and ignores alpha.
    static bool NearWithin(Color a, Color b, float tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static bool Near(Color a, Color b) { return NearWithin(a, b, 0.02f); }

    Display display;
    Camera* camera = nullptr;
    std::unique_ptr<Texture2D> frame;
    std::vector<std::unique_ptr<Texture2D>> textures;
    // Declared after the textures, so the sprites are destroyed before the textures they were made
    // from.
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace dh::test

// Prints colours in failure messages.
namespace dh {
// Placed in dh beside Color so that argument-dependent lookup finds it from inside googletest.
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace dh
