/*
 * Registers the core types, then the framework's own types under their names, and adds the
 * framework reset to the registry's static resets.
 */
#include "platform/framework/FrameworkTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/Framework.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Procedure.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIFormLogic.h"

namespace dh {

void RegisterFrameworkTypes() {
    RegisterCoreTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Procedure>("Procedure");
    registry.Register<FrameworkComponent, Behaviour>("FrameworkComponent");
    registry.Register<ProcedureComponent, Behaviour>("ProcedureComponent");
    registry.Register<UIFormLogic, Behaviour>("UIFormLogic");
    // The services sit in a static pointer and outlast a world, so dropping them takes an explicit
    // reset.
    registry.AddStaticReset("framework", [] { Framework::Reset(); });
}

}  // namespace dh
