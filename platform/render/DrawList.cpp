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
DrawList::Level LevelOf(std::string_view layer, int order, const Transform& t) {
    return {static_cast<float>(SortingLayers::IndexOf(layer)), static_cast<float>(order), -t.Position().z};
}

}  // namespace

void DrawList::AddQuad(const Renderer& renderer, const Texture2D* texture, const Material* material,
                       const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                       bool isSprite) {
    groupLevels.clear();
    for (const GameObject* o = &renderer.GetGameObject(); o; o = o->Parent())
        if (const SortingGroup* g = GroupOf(*o); g && g->IsActiveAndEnabled())
            groupLevels.push_back(LevelOf(g->sortingLayerName, g->sortingOrder, o->GetTransform()));
    DrawQuad& q = quads.emplace_back();
    q.firstLevel = static_cast<std::uint32_t>(levels.size());
    q.levels = static_cast<std::uint32_t>(groupLevels.size() + 1);
    levels.insert(levels.end(), groupLevels.rbegin(), groupLevels.rend());
    levels.push_back(LevelOf(renderer.sortingLayerName, renderer.sortingOrder, renderer.GetTransform()));
    q.texture = texture;
    q.material = material;
    q.isSprite = isSprite;
    for (std::size_t i = 0; i < 4; ++i)
        q.vertices[i] = {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a};
    order.push_back(static_cast<std::uint32_t>(quads.size() - 1));
}

// The object's first group, as GetComponent finds it; a search of the components only
// for an object with more than one.
const SortingGroup* DrawList::GroupOf(const GameObject& object) const {
    const auto less = [](const auto& entry, const GameObject* o) { return entry.first < o; };
    const auto it = std::lower_bound(grouped.begin(), grouped.end(), &object, less);
    if (it == grouped.end() || it->first != &object) return nullptr;
    if (const auto next = it + 1; next != grouped.end() && next->first == &object)
        return object.GetComponent<SortingGroup>();
    return it->second;
}

// Levels compare as sequences (a group's own quads before what it encloses deeper at the
// same place); the index breaks ties, so an unstable sort keeps the order of addition.
bool DrawList::Before(std::uint32_t a, std::uint32_t b) const {
    const DrawQuad& qa = quads[a];
    const DrawQuad& qb = quads[b];
    const auto la = levels.begin() + qa.firstLevel, lb = levels.begin() + qb.firstLevel;
    const auto [ea, eb] = std::mismatch(la, la + qa.levels, lb, lb + qb.levels);
    if (ea != la + qa.levels && eb != lb + qb.levels) return *ea < *eb;
    if (qa.levels != qb.levels) return qa.levels < qb.levels;
    return a < b;
}

void DrawList::Sort() {
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
}

void DrawList::Clear() {
    quads.clear();
    levels.clear();
    order.clear();
    grouped.clear();
    for (const SortingGroup* g : SortingGroup::Existing()) grouped.emplace_back(&g->GetGameObject(), g);
    std::sort(grouped.begin(), grouped.end());
}

}  // namespace dh
