#pragma once

#include "platform/core/Behaviour.h"
#include "publisher/services/ISwitchHelper.h"

namespace KorvelGame {

// Base of switch workers, which live on their own object under the switch component.
class SwitchHelperBase : public dh::Behaviour, public ISwitchHelper {};

}  // namespace KorvelGame
