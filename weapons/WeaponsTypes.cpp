#include "weapons/WeaponsTypes.h"

#include "characters/CharactersTypes.h"
#include "characters/WeaponCartridge.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "weapons/WeaponBulletLine.h"

namespace dh {

void RegisterWeaponsTypes() {
    RegisterCharactersTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<WeaponBulletLine, WeaponCartridge>("WeaponBulletLine");
    registry.AddStaticReset("weapons", [] { WeaponCartridge::effectsHitIsEnabled = true; });
}

}  // namespace dh
