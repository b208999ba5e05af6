/*
 * Finds the topmost usable back key and works it. Press walks canvases and their graphics from
 * last drawn to first, so a key is found through a Graphic on its own object and is not seen
 * without one.
 */
#include "platform/ui/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace dh {

bool BackKey::Reachable() const {
    if (!IsActiveAndEnabled()) return false;
    const GameObject& own = GetGameObject();
    if (!action) {
        const Button* button = own.GetComponent<Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    }
    return EventSystem::IsReachable(own);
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
                // Work may destroy the objects behind these lists, so the search returns at once
                // and touches no further pointer.
                key->Work();
                return true;
            }
        }
    }
    return false;
}

}  // namespace dh
