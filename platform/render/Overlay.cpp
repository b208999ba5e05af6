/*
 * Collects screen-space quads in one static queue until Clear empties it. Both the rectangle form
 * and DrawText end in the single-quad DrawQuad, which is where the active clip is stamped on.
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
    queue.push_back(quad);
    // An active clip replaces the quad's own clip rectangle; the two are not intersected.
    if (clipping) {
        OverlayQuad& q = queue.back();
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
    // One texture pixel covers one screen pixel: a 120x20 text at (10,30) reaches (130,50).
    DrawQuad(position, position + size, text, color, order);
}

// Replaces any earlier rectangle; clips do not nest.
void Overlay::SetClip(Vector2 min, Vector2 max) {
    clipping = true;
    clipMin = min;
    clipMax = max;
}

void Overlay::ClearClip() { clipping = false; }

// Sorts a copy, leaving the queue in submission order.
std::vector<OverlayQuad> Overlay::Sorted() {
    std::vector<OverlayQuad> sorted = queue;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const OverlayQuad& a, const OverlayQuad& b) { return a.order < b.order; });
    return sorted;
}

void Overlay::Clear() {
    queue.clear();
    // Keeps an unclosed SetClip from affecting later quads.
    clipping = false;
}

}  // namespace dh
