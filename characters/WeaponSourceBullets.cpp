/*
 * Registers the settings of a shot by name, so that reflection can reach them. Values written to
 * the fields bypass the constructor's minimum of one pellet, which is why the cartridge clamps the
 * count again when it fires.
 */
#include "characters/WeaponSourceBullets.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void WeaponSourceBullets::Reflect(RecordFields<WeaponSourceBullets>& r) {
    r.Field("bullets", &WeaponSourceBullets::bullets)
        .Field("angleScatter", &WeaponSourceBullets::angleScatter)
        .Field("evenlySpread", &WeaponSourceBullets::evenlySpread)
        .Field("damage", &WeaponSourceBullets::damage)
        .Field("impulse", &WeaponSourceBullets::impulse)
        .Field("distance", &WeaponSourceBullets::distance)
        .Field("hitsBullet", &WeaponSourceBullets::hitsBullet)
        .Field("damageMultiply", &WeaponSourceBullets::damageMultiply)
        .Field("tagEntity", &WeaponSourceBullets::tagEntity)
        .Field("layerBodies", &WeaponSourceBullets::layerBodies);
}

}  // namespace dh
