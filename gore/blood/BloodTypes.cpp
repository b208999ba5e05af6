/*
 * Enters the blood types in the registry, each under its name and with its base type. The gore and
 * character types go in first, since SourceOfBlood builds on ComponentArea from the gore code.
 * BloodBase then precedes the five particle kinds that name it as their base, and a new kind
 * belongs below it too. WeaponEffectsHits is entered as a data asset, while the three decal types
 * are plain behaviours.
 */
#include "gore/blood/BloodTypes.h"

#include "characters/CharactersTypes.h"
#include "gore/GoreTypes.h"
#include "gore/areas/ComponentArea.h"
#include "gore/blood/Blood.h"
#include "gore/blood/BloodBase.h"
#include "gore/blood/BloodSpray.h"
#include "gore/blood/CloudBlood.h"
#include "gore/blood/CloudSmokeHit.h"
#include "gore/blood/Decals.h"
#include "gore/blood/DecalsOnFloor.h"
#include "gore/blood/Meat.h"
#include "gore/blood/SourceOfBlood.h"
#include "gore/blood/SplatterBlood.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterBloodTypes() {
    RegisterGoreTypes();
    RegisterCharactersTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<BloodBase, Behaviour>("BloodBase");
    registry.Register<Blood, BloodBase>("Blood");
    registry.Register<Meat, BloodBase>("Meat");
    registry.Register<BloodSpray, BloodBase>("BloodSpray");
    registry.Register<CloudBlood, BloodBase>("CloudBlood");
    registry.Register<CloudSmokeHit, BloodBase>("CloudSmokeHit");
    registry.Register<SourceOfBlood, ComponentArea>("SourceOfBlood");
    registry.Register<WeaponEffectsHits, DataAsset>("WeaponEffectsHits");
    registry.Register<Decals, Behaviour>("Decals");
    registry.Register<DecalsOnFloor, Behaviour>("DecalsOnFloor");
    registry.Register<SplatterBlood, Behaviour>("SplatterBlood");
}

}  // namespace dh
