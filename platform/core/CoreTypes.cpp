/*
 * Fills the type registry with the engine's own classes, each derived one naming its base as the
 * second template argument, and gives it one function that resets the engine-wide statics.
 */
#include "platform/core/CoreTypes.h"

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DataAsset.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Seam.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterCoreTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Component>("Component");
    registry.Register<Behaviour, Component>("Behaviour");
    registry.Register<Transform, Component>("Transform");
    registry.Register<DataAsset>("DataAsset");
    TypeBuilder<GameObject>(registry.Register<GameObject>("GameObject")).Method("SetActive", &GameObject::SetActive);
    registry.AddStaticReset("core", [] {
        Time::Reset();
        // Undoes a cap set while running; the default is 60 frames a second.
        FramePacer::SetCap(FramePacer::defaultCap);
        // The same seed after each reset makes the random draws that follow repeatable.
        Random::InitState(0);
        Application::Reset();
        AssetStore::Clear();
        Layers::Reset();
        SeamBase::ResetWarnings();
    });
}

}  // namespace dh
