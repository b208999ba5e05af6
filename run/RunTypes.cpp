#include "run/RunTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

void RegisterRunTypes() {
    RegisterCoreTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.AddStaticReset("run", [] {
        PlayerPrefsFile::Reset();
    });
}

}  // namespace dh
