#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"

namespace dh {

class GameObject;
class Material;
class Renderer;
class SortingGroup;
class Texture2D;

struct DrawVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
};

// One quad of the frame. Its place in the order is a run of levels in the list: sorting
// layer, order and depth of each enclosing sorting group (outermost first), then of the
// renderer itself.
struct DrawQuad {
    std::uint32_t firstLevel = 0;
    std::uint32_t levels = 0;
    const Texture2D* texture = nullptr;  // null: the placeholder
    const Material* material = nullptr;
    std::array<DrawVertex, 4> vertices{};
    bool isSprite = false;
};

// The world's geometry for one frame, gathered from the renderers and sorted. It keeps
// its storage from frame to frame, so a frame no larger than an earlier one allocates nothing.
class DrawList {
public:
    using Level = std::array<float, 3>;

    // Corners and uvs in the order lower left, lower right, upper right, upper left.
    void AddQuad(const Renderer& renderer, const Texture2D* texture, const Material* material,
                 const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color, bool isSprite);
    // Orders the quads by their levels; quads of equal levels keep the order they were added in.
    void Sort();
    // Empties the list for a frame and notes which objects carry a sorting group, so
    // that AddQuad looks for groups only on those.
    void Clear();

    std::size_t Size() const { return order.size(); }
    // The i-th quad in drawing order (after Sort(); before it, in the order added).
    const DrawQuad& operator[](std::size_t i) const { return quads[order[i]]; }

private:
    bool Before(std::uint32_t a, std::uint32_t b) const;
    const SortingGroup* GroupOf(const GameObject& object) const;

    std::vector<DrawQuad> quads;
    std::vector<Level> levels;
    std::vector<std::uint32_t> order;
    std::vector<Level> groupLevels;  // scratch of one quad's groups, innermost first
    // The objects carrying a sorting group with (one of) their groups, by object.
    std::vector<std::pair<const GameObject*, const SortingGroup*>> grouped;
};

}  // namespace dh
