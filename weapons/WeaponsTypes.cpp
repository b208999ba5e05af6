/*
 * Enters the weapon behaviours and cartridges in the shared type registry, each under a string
 * name and paired with a base type. The animation, character, blood, physics, render and audio
 * registrations run before the first weapon entry.
 */
#include "weapons/WeaponsTypes.h"

#include "animation/AnimationTypes.h"
#include "characters/CharactersTypes.h"
#include "characters/WeaponCartridge.h"
#include "gore/blood/BloodTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "weapons/WeaponArrow.h"
#include "weapons/WeaponBaseArrow.h"
#include "weapons/WeaponBulletLine.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponFireRocket.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponRack.h"
#include "weapons/WeaponRocket.h"
#include "weapons/WeaponShell.h"
#include "weapons/WeaponShotEffect.h"

namespace dh {

void RegisterWeaponsTypes() {
    RegisterAnimationTypes();
    RegisterCharactersTypes();
    RegisterBloodTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    // The second template argument is the base; WeaponCartridge comes from characters/ and gets no
    // entry of its own here.
    registry.Register<WeaponBulletLine, WeaponCartridge>("WeaponBulletLine");
    registry.Register<WeaponCartridgeArrows, WeaponCartridge>("WeaponCartridgeArrows");
    // The name is a separate literal, so renaming the class leaves the registered name unchanged.
    registry.Register<WeaponHands, Behaviour>("WeaponHands");
    registry.Register<WeaponBaseArrow, Behaviour>("WeaponBaseArrow");
    // The three projectiles name WeaponBaseArrow, not Behaviour, as base, and follow its own
    // entry.
    registry.Register<WeaponArrow, WeaponBaseArrow>("WeaponArrow");
    registry.Register<WeaponRocket, WeaponBaseArrow>("WeaponRocket");
    registry.Register<WeaponFireRocket, WeaponBaseArrow>("WeaponFireRocket");
    registry.Register<WeaponShell, Behaviour>("WeaponShell");
    registry.Register<WeaponShotEffect, Behaviour>("WeaponShotEffect");
    registry.Register<WeaponRack, Behaviour>("WeaponRack");
}

}  // namespace dh
