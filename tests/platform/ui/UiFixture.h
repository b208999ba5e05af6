#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A world with a 1600 x 1200 screen and helpers to build UI and to press on canvas points
// of a canvas made for 800 x 600 (so every canvas unit is two pixels).
class UiFixture : public WorldFixture {
protected:
    void SetUp() override {
        RegisterUiTypes();
        WorldFixture::SetUp();
        Screen::SetSize(1600, 1200);
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<RectTransform>();
        canvas = o->AddComponent<Canvas>();
        o->AddComponent<CanvasScaler>()->referenceResolution = {800, 600};
        return o;
    }

    // A child rectangle anchored at its parent's lower left, placed by its lower left corner.
    static GameObject* MakeRect(GameObject* parent, const std::string& name, Rect r) {
        GameObject* o = GameObject::Create(name, &parent->GetTransform());
        RectTransform* t = o->AddComponent<RectTransform>();
        t->anchorMin = t->anchorMax = t->pivot = {0, 0};
        t->anchoredPosition = r.min();
        t->sizeDelta = r.size();
        return o;
    }

    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint * 2.0f; }
    static void Press(Vector2 canvasPoint, int id = 0) { EventSystem::PointerDown(id, Screen(canvasPoint)); }
    static void Move(Vector2 canvasPoint, int id = 0) { EventSystem::PointerMove(id, Screen(canvasPoint)); }
    static void Release(Vector2 canvasPoint, int id = 0) { EventSystem::PointerUp(id, Screen(canvasPoint)); }
    static void Click(Vector2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    Canvas* canvas = nullptr;
};

}  // namespace dh::test
