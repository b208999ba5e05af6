#pragma once

#include "platform/framework/GameEventArgs.h"

namespace KorvelGame {

// Fired when the host's splash advertisement has ended.
class ShowSplashAdFinishedEventArgs : public dh::GameEventArgsOf<ShowSplashAdFinishedEventArgs> {
public:
    bool IsFinished = false;
    void Clear() override { IsFinished = false; }
};

}  // namespace KorvelGame
