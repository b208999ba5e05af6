#pragma once

#include "platform/core/CallbackList.h"

namespace dh {

class AreaDamage;

// Calls bound in scene data that take the firing area.
using AreaDamageEvent = CallbackList<AreaDamage*>;

}  // namespace dh
