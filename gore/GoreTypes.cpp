#include "gore/GoreTypes.h"

#include "gore/areas/AreaDamage.h"
#include "gore/areas/AreaScriptableComponent.h"
#include "gore/areas/ComponentArea.h"
#include "gore/areas/ComponentAreaTest.h"
#include "gore/areas/EventActivationArea.h"
#include "gore/areas/PlaySoundArea.h"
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
    registry.Register<AreaDamage, Behaviour>("AreaDamage");
    registry.Register<ComponentArea, Behaviour>("ComponentArea");
    registry.Register<EventActivationArea, ComponentArea>("EventActivationArea");
    registry.Register<ComponentAreaTest, Behaviour>("ComponentAreaTest");
    registry.Register<DamageOfSprite, ComponentArea>("DamageOfSprite");
    registry.Register<DamageOfRender, ComponentArea>("DamageOfRender");
    registry.Register<DamageTextureMaterial, ComponentArea>("DamageTextureMaterial");
    registry.Register<AreaScriptableComponent, DataAsset>("AreaScriptableComponent");
    registry.Register<PlaySoundArea, AreaScriptableComponent>("PlaySoundArea");
    registry.Register<ListDamagesSprites, DataAsset>("ListDamagesSprites");
    registry.AddStaticReset("gore", [] {
        SpriteWithDamage::Reset();
        SpriteHoles::Reset();
        DamageSetting::Set(true);
        DamageOfRender::enabledComponents = true;
    });
}

}  // namespace dh
