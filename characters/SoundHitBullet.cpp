/*
 * Registers the material and its hit sound as named fields for reflection.
 */
#include "characters/SoundHitBullet.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void SoundHitBullet::Reflect(RecordFields<SoundHitBullet>& r) {
    r.Field("material", &SoundHitBullet::material).Field("sound", &SoundHitBullet::sound);
}

}  // namespace dh
