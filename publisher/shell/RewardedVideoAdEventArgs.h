#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"

namespace KorvelGame {

// Fired one frame after the host reports how a rewarded video ended; Args is the reward item.
class RewardedVideoAdEventArgs : public dh::GameEventArgsOf<RewardedVideoAdEventArgs> {
public:
    bool IsSuccess = false;
    std::string Args;
    void Clear() override {
        IsSuccess = false;
        Args.clear();
    }
};

}  // namespace KorvelGame
