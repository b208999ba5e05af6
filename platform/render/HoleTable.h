#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Vector4.h"

namespace dh {

class Material;

// The hole slots of every damaged sprite in a frame, one row each, in a small RGBA8
// texture the sprite shader reads; so sprites with different holes still draw in one call
// (a GL ES 2 vertex has too few attributes for sixteen slots, and float textures are an
// extension). Each slot takes three texels: u and v in 24 bits each, then the angle in
// 16 bits and whether the slot is used.
class HoleTable {
public:
    static constexpr int texelsPerSlot = 3;
    static constexpr int width = 64;
    // u and v are kept in [-uvRange, uvRange) in steps of 1 / uvSteps.
    static constexpr float uvRange = 128.0f;
    static constexpr float uvSteps = 65536.0f;

    explicit HoleTable(int maxTextureSize);
    ~HoleTable();
    HoleTable(const HoleTable&) = delete;
    HoleTable& operator=(const HoleTable&) = delete;

    void Clear() { rows = 0; }
    // The row of the material's used slots, or -1 when it has none (or the table is full).
    int Add(const Material& material);
    int Rows() const { return rows; }
    // The height the shader divides rows by.
    int Height() const { return height; }
    // Sends the rows to the GPU (GL context needed); returns the texture.
    unsigned Upload();

    // One slot's three texels, as the shader decodes them.
    static std::array<std::uint8_t, 12> Encode(const Vector4& slot);
    const std::vector<std::uint8_t>& Data() const { return data; }

private:
    std::vector<std::uint8_t> data;
    int largestHeight;
    int rows = 0;
    int height = 0;
    unsigned texture = 0;
    int textureHeight = 0;
};

}  // namespace dh
