/*
 * Works out where a canvas stands among the others, how it is scaled and which graphics it shows.
 * Scale and size come from the outermost canvas above it, so nested canvases share its units.
 * Nothing is cached: each call walks the hierarchy as it is at that moment.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"

namespace dh {

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

bool Canvas::IsRoot() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    // Does not stop at the first canvas found, so the last and outermost one wins.
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

// A screen of 1600 by 1200 at scale 2 measures 800 by 600 units.
Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Vector2 Canvas::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    const std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        // An inactive object hides its whole branch, while a disabled graphic is left out alone
        // and its children are still visited.
        if (!o.ActiveInHierarchy()) return;
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->IsActiveAndEnabled()) out.push_back(g);
        for (const auto& child : o.Children()) visit(*child);
    };
    if (IsActiveAndEnabled()) visit(GetGameObject());
    return out;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    if (!World::Exists()) return roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    // Stable, so roots with equal sortingOrder keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace dh
