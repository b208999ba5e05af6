#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "publisher/shell/KorvelGlobal.h"

namespace KorvelGame {

// A publisher component: on `near`'s object or its parents (a worker finds its
// service), else on the root object "App Kernel", else the first one in the scene; null
// when there is none.
template <class T>
T* PublisherComponent(const dh::Component* near = nullptr) {
    if (near)
        if (T* above = near->GetGameObject().GetComponentInParent<T>()) return above;
    if (dh::GameObject* root = KorvelGlobal::Root())
        if (T* own = root->GetComponent<T>()) return own;
    return dh::World::Exists() ? dh::FindObjectOfType<T>() : nullptr;
}

}  // namespace KorvelGame
