#pragma once

#include "platform/core/Behaviour.h"

namespace dh {

// Marks the control a keyboard or pad player starts on when its screen comes up (the
// screen's main action), so that a first Enter never lands on a way out.
class DefaultFocus final : public Behaviour {};

}  // namespace dh
