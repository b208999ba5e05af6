/*
 * Tells the type registry which entity types exist and what each derives from, and hands it a
 * callback that puts their static state back to its starting values. The gore and animation types
 * are registered first, then the ones here, with each base ahead of the types derived from it. The
 * callback is only stored at this point; it runs when the registry resets its statics.
 */
#include "characters/CharactersTypes.h"

#include "animation/AnimationTypes.h"
#include "characters/AlivePerson.h"
#include "characters/AlivePersonCharacter.h"
#include "characters/CudgelZombie.h"
#include "characters/DeadZombie.h"
#include "characters/Entity.h"
#include "characters/HitBullet.h"
#include "characters/ManagerTestDummy.h"
#include "characters/ShotBullet.h"
#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieCharacteristic.h"
#include "characters/ZombieInHome.h"
#include "characters/ZombieStage.h"
#include "characters/ZombieTargets.h"
#include "characters/lab/ScriptedTurret.h"
#include "characters/lab/StandInTarget.h"
#include "gore/GoreTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterCharactersTypes() {
    RegisterGoreTypes();
    RegisterAnimationTypes();
    RegisterAnimTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Entity, Behaviour>("Entity");
    registry.Register<WeaponCartridge, DataAsset>("WeaponCartridge");
    registry.Register<ZombieInHome, Entity>("ZombieInHome");
    // The second argument is the direct base, so the chain here runs from AlivePerson through
    // ZombieInHome and Entity to Behaviour.
    registry.Register<AlivePerson, ZombieInHome>("AlivePerson");
    registry.Register<ZombieCharacteristic, DataAsset>("ZombieCharacteristic");
    registry.Register<AlivePersonCharacter, ZombieCharacteristic>("AlivePersonCharacter");
    registry.Register<DeadZombie, Behaviour>("DeadZombie");
    registry.Register<TestDummy, Entity>("TestDummy");
    registry.Register<ManagerTestDummy, Behaviour>("ManagerTestDummy");
    registry.Register<CudgelZombie, Behaviour>("CudgelZombie");
    registry.Register<ZombieStage, Behaviour>("ZombieStage");
    registry.Register<StandInTarget, Behaviour>("StandInTarget");
    registry.Register<ScriptedTurret, Behaviour>("ScriptedTurret");
    registry.AddStaticReset("characters", [] {
        // Both counters restart from the same shared value. A hit count is therefore the
        // difference between two readings, and a reset between them spoils it.
        ShotBullet::numCreatedBullets = hitCounterStart;
        HitBullet::numHits = hitCounterStart;
        HitBullet::lastHit = HitBullet();
        // These are static and outlive a scene, so without the reset a new run would start with
        // the targets of the last one.
        ZombieTargets::player = nullptr;
        ZombieTargets::barricade = nullptr;
        ZombieTargets::rescue = nullptr;
        ZombieCharacteristic::randomSkin = 0;
        ZombieStage::details = {};
        ZombieStage::saved = false;
    });
}

}  // namespace dh
