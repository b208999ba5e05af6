/*
 * Registers a static reset that lets go of the pads first, while Input's state still exists, and
 * then clears that state.
 */
#include "platform/input/InputTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"

namespace dh {

void RegisterInputTypes() {
    RegisterCoreTypes();
    TypeRegistry::Instance().AddStaticReset("input", [] {
        Gamepads::Uninstall();
        Input::Reset();
    });
}

}  // namespace dh
