#include "weapons/WeaponsTypes.h"

#include "animation/AnimationTypes.h"
#include "characters/CharactersTypes.h"
#include "characters/WeaponCartridge.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "weapons/WeaponBulletLine.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponShell.h"
#include "weapons/WeaponShotEffect.h"

namespace dh {

void RegisterWeaponsTypes() {
    RegisterAnimationTypes();
    RegisterCharactersTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<WeaponBulletLine, WeaponCartridge>("WeaponBulletLine");
    registry.Register<WeaponHands, Behaviour>("WeaponHands");
    registry.Register<WeaponShell, Behaviour>("WeaponShell");
    registry.Register<WeaponShotEffect, Behaviour>("WeaponShotEffect");
    registry.AddStaticReset("weapons", [] {
        WeaponCartridge::effectsHitIsEnabled = true;
        WeaponHands::shells = true;
    });
}

}  // namespace dh
