#include "platform/ui/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace dh {

namespace {

bool IsWithin(const GameObject* o, const GameObject& root) {
    for (; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

bool BackKey::Reachable() const {
    if (!IsActiveAndEnabled()) return false;
    const GameObject& own = GetGameObject();
    if (!action) {
        const Button* button = own.GetComponent<Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    }
    const Canvas* canvas = RectTransform::RootCanvasOf(own);
    if (!canvas) return false;
    const Vector2 centre = canvas->CanvasToScreen(RectTransform::CanvasRectOf(own).center());
    return IsWithin(EventSystem::RaycastTop(centre), own);
}

void BackKey::Work() {
    if (action) {
        // The action may destroy this key's object.
        const std::function<void()> run = action;
        run();
    } else if (Button* button = GetGameObject().GetComponent<Button>()) {
        button->Press();
    }
}

bool BackKey::Press() {
    const auto canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto graphics = (*c)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            BackKey* key = (*g)->GetGameObject().GetComponent<BackKey>();
            if (key && key->Reachable()) {
                key->Work();
                return true;
            }
        }
    }
    return false;
}

}  // namespace dh
