#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Texture2D.h"

namespace dh {

// One textured quad drawn over the world, in screen pixels (y up).
struct OverlayQuad {
    // Lower left, lower right, upper right, upper left.
    std::array<Vector2, 4> corners{};
    // Null draws plain colour.
    const Texture2D* texture = nullptr;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    Color color = Color::White();
    // Lower orders are drawn first; equal orders in submission order.
    int order = 0;
    // When set, only the part inside [clipMin, clipMax] (screen pixels) is drawn.
    bool clipped = false;
    Vector2 clipMin{};
    Vector2 clipMax{};
    // Place in the queue, set when queued: keeps equal orders in submission order.
    std::uint32_t sequence = 0;
};

// The queue the UI fills each frame; it is drawn after the world and then emptied.
// Canvas layout (reference resolution, anchors) is the UI's business: everything here
// is already in screen pixels.
class Overlay {
public:
    static void DrawQuad(const OverlayQuad& quad);
    static void DrawQuad(Vector2 min, Vector2 max, const Texture2D* texture, Color color, int order,
                         Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    // Draws a text run with its lower left corner at `position`. `wrapWidth` > 0 breaks
    // lines at that pixel width. Nothing is drawn when no font is available.
    static void DrawText(std::string_view utf8, int pixelSize, Vector2 position, Color color, int order,
                         int wrapWidth = 0);

    // Clips everything queued until ClearClip() (scroll views).
    static void SetClip(Vector2 min, Vector2 max);
    static void ClearClip();

    static const std::vector<OverlayQuad>& Queue() { return queue; }
    // The queue in drawing order (it is sorted in place).
    static const std::vector<OverlayQuad>& Sorted();
    static void Clear();

private:
    static std::vector<OverlayQuad> queue;
    static bool clipping;
    static Vector2 clipMin;
    static Vector2 clipMax;
};

}  // namespace dh
