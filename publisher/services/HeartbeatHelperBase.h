#pragma once

#include "platform/core/Behaviour.h"
#include "publisher/services/IHeartBeatHelper.h"

namespace KorvelGame {

// Base of heartbeat timers, which live on their own object under the heartbeat component.
class HeartbeatHelperBase : public dh::Behaviour, public IHeartBeatHelper {};

}  // namespace KorvelGame
