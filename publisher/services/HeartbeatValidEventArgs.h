#pragma once

#include "platform/framework/GameEventArgs.h"

namespace KorvelGame {

// Fired when a heartbeat answer shows whether the publisher's service can be reached
// while the network tips form is open.
class HeartbeatValidEventArgs : public dh::GameEventArgsOf<HeartbeatValidEventArgs> {
public:
    bool Valid = false;
    void Clear() override { Valid = false; }
};

}  // namespace KorvelGame
