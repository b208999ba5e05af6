/*
 * Collects the frame's quads and puts them in back-to-front order. AddQuad builds a key that
 * starts with the outermost active sorting group and ends with the renderer itself. Sort compares
 * keys level by level, so a group moves as one against renderers outside it. Sort has to run after
 * the last AddQuad.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"

namespace dh {
namespace {

// Farther objects (larger z) come first.
std::array<float, 3> Level(std::string_view layer, int order, const Transform& t) {
    return {static_cast<float>(SortingLayers::IndexOf(layer)), static_cast<float>(order), -t.Position().z};
}

}  // namespace

void DrawList::AddQuad(const Renderer& renderer, const Texture2D* texture, const Material* material,
                       const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                       bool isSprite) {
    DrawQuad q;
    // Starts at the renderer's own object, so a group placed there counts too. Groups arrive
    // innermost first, hence the reverse.
    for (const GameObject* o = &renderer.GetGameObject(); o; o = o->Parent())
        if (const auto* g = o->GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled())
            q.sortKey.push_back(Level(g->sortingLayerName, g->sortingOrder, o->GetTransform()));
    std::reverse(q.sortKey.begin(), q.sortKey.end());
    q.sortKey.push_back(Level(renderer.sortingLayerName, renderer.sortingOrder, renderer.GetTransform()));
    q.sequence = nextSequence++;
    q.texture = texture;
    q.material = material;
    q.isSprite = isSprite;
    for (std::size_t i = 0; i < 4; ++i)
        q.vertices[i] = {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a};
    quads.push_back(std::move(q));
}

void DrawList::Sort() {
    std::stable_sort(quads.begin(), quads.end(), [](const DrawQuad& a, const DrawQuad& b) {
        // With equal layers, a group of order 2 holding order 9 sorts before a lone order 3.
        if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
        return a.sequence < b.sequence;
    });
}

}  // namespace dh
