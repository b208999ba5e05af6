#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace dh {

class Material;
class SpriteRenderer;
class Texture2D;

// Bullet holes drawn by the hole shader: each hit on a body part writes the next hole
// slot of the renderer's own hole material.
class SpriteHoles {
public:
    static bool isSupported;
    static std::string testedNameShader;

    // Marks a hole at a world point; false when the renderer can take no more holes.
    static bool AddHole(SpriteRenderer& render, Vector2 globalPosition, const Material* material);
    static bool UpdateCurrentHole(SpriteRenderer& render, Vector2 globalPosition, const Material* material);
    static bool UpdateCurrentHolePixel(SpriteRenderer& render, Vector2 positionPixels, const Material* materialSource);

    // Whether the material's shader draws holes.
    static bool TestMaterial(const Material* material);

    static Texture2D* GetTextureHole(const Material* material);
    static Texture2D* GetTextureBlood(const Material* material);
    static int GetCurrentHole(const SpriteRenderer& render);
    static int GetCurrentHole(const Material* material);

    static void Reset();
};

}  // namespace dh
