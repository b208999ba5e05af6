#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"

namespace dh {

class Material;
class Renderer;
class Texture2D;

struct DrawVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
};

// One quad of the frame with the place it sorts at.
struct DrawQuad {
    // Sorting layer, order and depth of each enclosing sorting group (outermost first),
    // then of the renderer itself.
    std::vector<std::array<float, 3>> sortKey;
    std::uint64_t sequence = 0;
    const Texture2D* texture = nullptr;  // null: the placeholder
    const Material* material = nullptr;
    std::array<DrawVertex, 4> vertices{};
    bool isSprite = false;
};

// The world's geometry for one frame, gathered from the renderers and sorted.
class DrawList {
public:
    // Corners and uvs in the order lower left, lower right, upper right, upper left.
    void AddQuad(const Renderer& renderer, const Texture2D* texture, const Material* material,
                 const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color, bool isSprite);
    void Sort();
    const std::vector<DrawQuad>& Quads() const { return quads; }
    void Clear() { quads.clear(); }

private:
    std::vector<DrawQuad> quads;
    std::uint64_t nextSequence = 0;
};

}  // namespace dh
