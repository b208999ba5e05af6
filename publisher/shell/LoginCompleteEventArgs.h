#pragma once

#include "platform/framework/GameEventArgs.h"

namespace KorvelGame {

// Fired when the platform login, or the switch fetch, has ended.
class LoginCompleteEventArgs : public dh::GameEventArgsOf<LoginCompleteEventArgs> {
public:
    bool Success = false;
    void Clear() override { Success = false; }
};

}  // namespace KorvelGame
