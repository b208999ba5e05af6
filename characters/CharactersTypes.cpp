#include "characters/CharactersTypes.h"

#include "characters/Entity.h"
#include "characters/HitBullet.h"
#include "characters/ShotBullet.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieTargets.h"
#include "gore/GoreTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterCharactersTypes() {
    RegisterGoreTypes();
    RegisterAnimTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Entity, Behaviour>("Entity");
    registry.Register<WeaponCartridge, DataAsset>("WeaponCartridge");
    registry.AddStaticReset("characters", [] {
        ShotBullet::numCreatedBullets = hitCounterStart;
        HitBullet::numHits = hitCounterStart;
        HitBullet::lastHit = HitBullet();
        WeaponCartridge::ResetRegistry();
        ZombieTargets::player = nullptr;
        ZombieTargets::barricade = nullptr;
        ZombieTargets::rescue = nullptr;
    });
}

}  // namespace dh
