#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace KorvelGame {

// The application's root object "App Kernel", once it exists.
class KorvelGlobal {
public:
    static dh::GameObject* Root() { return root.Get(); }
    static void SetRoot(dh::GameObject* object) { root = object; }

private:
    static dh::Ref<dh::GameObject> root;
};

}  // namespace KorvelGame
