/*
 * Hooks the host statics into the type registry's static reset.
 */
#include "platform/host/HostTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/host/AndroidHost.h"
#include "platform/host/DesktopHost.h"

namespace dh {

void RegisterHostTypes() {
    RegisterCoreTypes();
    TypeRegistry::Instance().AddStaticReset("host", [] {
        DesktopHost::Uninstall();
        // Uninstall clears only the simulator's own activity; this drops another one too.
        AndroidHost::SetActivity(nullptr);
    });
}

}  // namespace dh
