/*
 * Writes two component flags together and reads back only the sprite one, so both must change
 * through here.
 */
#include "gore/sprites/DamageSetting.h"

#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/DamageTextureMaterial.h"

namespace dh {

bool DamageSetting::IsOn() { return DamageOfSprite::enabledComponents; }

void DamageSetting::Set(bool on) {
    DamageOfSprite::enabledComponents = on;
    DamageTextureMaterial::enabledComponents = on;
}

}  // namespace dh
