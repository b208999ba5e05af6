/*
 * Tracks enabled renderers in one shared list and manages each renderer's private material copy.
 * Once a copy exists, the shared reference points at it, so drawing reads just one place.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

namespace dh {
namespace {

std::vector<Renderer*>& LiveRenderers() {
    static std::vector<Renderer*> live;
    return live;
}

}  // namespace

// Also removes the pointer here, so destruction without OnDisable leaves no dangling entry; if it
// is already gone, nothing happens.
Renderer::~Renderer() {
    auto& live = LiveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Renderer::SetSharedMaterial(Material* m) { sharedMaterial.Reset(m); }

Material* Renderer::GetMaterial() {
    if (HasMaterialInstance()) return ownMaterial.get();
    const Material* source = sharedMaterial.Get();
    return source ? SetMaterialInstance(*source) : SetMaterialInstance(Material());
}

Material* Renderer::SetMaterialInstance(const Material& source) {
    // The old copy may be the source itself.
    auto copy = source.Clone();
    // Destroys the previous copy, so pointers GetMaterial returned earlier become invalid.
    ownMaterial = std::move(copy);
    sharedMaterial.Reset(ownMaterial.get());
    return ownMaterial.get();
}

const std::vector<Renderer*>& Renderer::All() { return LiveRenderers(); }

void Renderer::OnEnable() { LiveRenderers().push_back(this); }

void Renderer::OnDisable() {
    auto& live = LiveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::sharedMaterial);
}

}  // namespace dh
