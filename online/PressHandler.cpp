/*
 * Exposes the listener list as the field "onPress" for reflection.
 */
#include "online/PressHandler.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void PressHandler::Reflect(TypeBuilder<PressHandler>& t) { t.Field("onPress", &PressHandler::onPress); }

}  // namespace dh
