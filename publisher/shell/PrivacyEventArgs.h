#pragma once

#include "platform/framework/GameEventArgs.h"

namespace KorvelGame {

// Fired when consent given on the host.
class PrivacyEventArgs : public dh::GameEventArgsOf<PrivacyEventArgs> {
public:
    bool IsAgree = false;
    void Clear() override { IsAgree = false; }
};

}  // namespace KorvelGame
