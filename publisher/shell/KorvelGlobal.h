#pragma once

#include "platform/core/GameObject.h"

namespace KorvelGame {

// The application's root object "App Kernel", once it exists.
class KorvelGlobal {
public:
    static dh::GameObject* Root();
    static void SetRoot(dh::GameObject* object);
};

}  // namespace KorvelGame
