/*
 * Collects screen-space quads in one static queue shared by its callers. Plain quads and text both
 * end in the DrawQuad() that takes an OverlayQuad, which stamps the entry with its place and the
 * clip rectangle then in force. Sorted() reorders that same queue for drawing, and Clear() empties
 * it for the next round.
 */
#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/render/Fonts.h"

namespace dh {

std::vector<OverlayQuad> Overlay::queue;
bool Overlay::clipping = false;
Vector2 Overlay::clipMin{};
Vector2 Overlay::clipMax{};

void Overlay::DrawQuad(const OverlayQuad& quad) {
    OverlayQuad& q = queue.emplace_back(quad);
    // Sorting moves entries but keeps their count, so a quad added after Sorted() still gets the
    // highest number: with three queued it is 3.
    q.sequence = static_cast<std::uint32_t>(queue.size() - 1);
    // Copied by value, so a later SetClip() or ClearClip() leaves quads already queued unchanged.
    if (clipping) {
        q.clipped = true;
        q.clipMin = clipMin;
        q.clipMax = clipMax;
    }
}

void Overlay::DrawQuad(Vector2 min, Vector2 max, const Texture2D* texture, Color color, int order, Vector2 uvMin,
                       Vector2 uvMax) {
    OverlayQuad q;
    q.corners = {min, Vector2{max.x, min.y}, max, Vector2{min.x, max.y}};
    q.texture = texture;
    q.color = color;
    q.order = order;
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    DrawQuad(q);
}

void Overlay::DrawText(std::string_view utf8, int pixelSize, Vector2 position, Color color, int order, int wrapWidth) {
    const Texture2D* text = Fonts::RenderText(utf8, pixelSize, wrapWidth);
    if (!text) return;
    const Vector2 size{static_cast<float>(text->Width()), static_cast<float>(text->Height())};
    DrawQuad(position, position + size, text, color, order);
}

void Overlay::SetClip(Vector2 min, Vector2 max) {
    clipping = true;
    clipMin = min;
    clipMax = max;
}

void Overlay::ClearClip() { clipping = false; }

// A stable sort would take a buffer from the heap every frame.
const std::vector<OverlayQuad>& Overlay::Sorted() {
    std::sort(queue.begin(), queue.end(), [](const OverlayQuad& a, const OverlayQuad& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return queue;
}

void Overlay::Clear() {
    queue.clear();
    // A clip left open would otherwise cut the next quads queued.
    clipping = false;
}

}  // namespace dh
