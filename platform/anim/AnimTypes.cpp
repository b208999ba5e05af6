#include "platform/anim/AnimTypes.h"

#include "platform/core/CoreTypes.h"

namespace dh {

void RegisterAnimTypes() {
    RegisterCoreTypes();
}

}  // namespace dh
