/*
 * Makes the gore classes known to the type registry by name, each with the base it is registered
 * under, and hands the registry one callback that puts the gore statics back to their starting
 * state. The core, physics, render and audio types are registered first. Within the gore types a
 * base precedes the types that name it, as ComponentArea does for the area components.
 */
#include "gore/GoreTypes.h"

#include "gore/areas/AreaDamage.h"
#include "gore/areas/AreaScriptableComponent.h"
#include "gore/areas/ComponentArea.h"
#include "gore/areas/ComponentAreaTest.h"
#include "gore/areas/EventActivationArea.h"
#include "gore/areas/PlaySoundArea.h"
#include "gore/splicing/CreateGameObject.h"
#include "gore/splicing/DeadZombieBodyPosture.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "gore/splicing/DestroyJoint.h"
#include "gore/splicing/ImpulsePhysicBody.h"
#include "gore/splicing/RemoveBody.h"
#include "gore/splicing/SpliceBody.h"
#include "gore/splicing/SpliceTriggers.h"
#include "gore/sprites/DamageOfRender.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/DamageTextureMaterial.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteHoles.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace dh {

void RegisterGoreTypes() {
    RegisterCoreTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    // The string is the name a class is registered under, separate from the C++ identifier, so
    // renaming the class in code need not change it.
    registry.Register<AreaDamage, Behaviour>("AreaDamage");
    registry.Register<ComponentArea, Behaviour>("ComponentArea");
    // In C++ this class derives from ComponentArea through the EventComponentArea template. That
    // template is not registered here, so the nearest registered base is named instead.
    registry.Register<EventActivationArea, ComponentArea>("EventActivationArea");
    registry.Register<ComponentAreaTest, Behaviour>("ComponentAreaTest");
    registry.Register<DamageOfSprite, ComponentArea>("DamageOfSprite");
    registry.Register<DamageOfRender, ComponentArea>("DamageOfRender");
    registry.Register<DamageTextureMaterial, ComponentArea>("DamageTextureMaterial");
    // Shared actions descend from DataAsset, not Behaviour. They form a second family beside the
    // components, and PlaySoundArea names this type as its base.
    registry.Register<AreaScriptableComponent, DataAsset>("AreaScriptableComponent");
    registry.Register<PlaySoundArea, AreaScriptableComponent>("PlaySoundArea");
    registry.Register<ListDamagesSprites, DataAsset>("ListDamagesSprites");
    registry.Register<SpliceBody, ComponentArea>("SpliceBody");
    registry.Register<SpliceTriggers, ComponentArea>("SpliceTriggers");
    registry.Register<DestroyJoint, ComponentArea>("DestroyJoint");
    registry.Register<DestroyBodyJoints, ComponentArea>("DestroyBodyJoints");
    registry.Register<RemoveBody, ComponentArea>("RemoveBody");
    registry.Register<ImpulsePhysicBody, ComponentArea>("ImpulsePhysicBody");
    registry.Register<CreateGameObject, ComponentArea>("CreateGameObject");
    registry.Register<DeadZombieBodyPosture, Behaviour>("DeadZombieBodyPosture");
    // These statics belong to no object, so destroying a scene's objects does not by itself
    // restore them. The lambda captures nothing and stays valid however long the registry keeps
    // it.
    registry.AddStaticReset("gore", [] {
        SpriteWithDamage::Reset();
        SpliceBody::Reset();
        SpriteHoles::Reset();
        // The starting state of these two switches is on, so they are set to true rather than
        // cleared.
        DamageSetting::Set(true);
        DamageOfRender::enabledComponents = true;
    });
}

}  // namespace dh
