/*
 * Registers the core types first, then the controller as a kind of DataAsset and the animator as a
 * kind of Behaviour, under their class names.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/DataAsset.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterAnimTypes() {
    RegisterCoreTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<AnimatorController, DataAsset>("AnimatorController");
    registry.Register<Animator, Behaviour>("Animator");
}

}  // namespace dh
