/*
 * Keeps a list of enabled canvases and works out their drawing order, their graphics and their
 * scale. OnEnable adds a canvas, OnDisable and the destructor take it out, and
 * RootCanvasesInDrawOrder filters and sorts that list on every call, so a change of sortingOrder
 * or hierarchy needs no notice.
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
namespace {

// Never destroyed: template canvases held by the asset store go at exit, after any
// function-local static made later would be gone.
std::vector<Canvas*>& LiveCanvases() {
    static auto* const live = new std::vector<Canvas*>();
    return *live;
}

void Forget(const Canvas* canvas) {
    auto& live = LiveCanvases();
    // Removing a canvas that is not listed changes nothing, so the destructor can follow
    // OnDisable.
    live.erase(std::remove(live.begin(), live.end(), canvas), live.end());
}

// Where the world's walk meets the object: the loaded scene before the kept one, then
// the sibling index of each object from the root down.
std::vector<int> HierarchyPlace(const GameObject& object) {
    std::vector<int> place;
    for (const GameObject* o = &object; o; o = o->Parent()) place.push_back(o->GetTransform().SiblingIndex());
    // Pushed last so that the reversal puts it first: a child with index 1 under a root with index
    // 2 in the kept scene gives {1, 2, 1}. Vectors compare element by element and a prefix sorts
    // first, so a parent comes before its children.
    place.push_back(object.GetScene() == &World::Current().PersistentScene() ? 1 : 0);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Canvas::~Canvas() { Forget(this); }

void Canvas::OnEnable() { LiveCanvases().push_back(this); }

void Canvas::OnDisable() { Forget(this); }

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

bool Canvas::IsRoot() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    // The loop does not stop at the first canvas found, so the outermost one ends up as root and
    // its scaler rules nested canvases too.
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Vector2 Canvas::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    const std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        // An inactive object cuts off its whole branch.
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
    // The sort below asks the current world for its kept scene, so it must not run without a
    // world.
    if (!World::Exists()) return roots;
    for (Canvas* c : LiveCanvases())
        if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return HierarchyPlace(a->GetGameObject()) < HierarchyPlace(b->GetGameObject());
    });
    return roots;
}

}  // namespace dh
