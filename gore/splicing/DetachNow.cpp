/*
 * Disables a component before queueing its destruction, because only the disabling acts at once.
 */
#include "gore/splicing/DetachNow.h"

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace dh {

void DetachNow(Behaviour& part) {
    part.SetEnabled(false);
    dh::Destroy(&part);
}

}  // namespace dh
