#include "app/Modules.h"

#include "platform/core/CoreTypes.h"

namespace dh {

void RegisterAllTypes() {
    RegisterCoreTypes();
}

}  // namespace dh
