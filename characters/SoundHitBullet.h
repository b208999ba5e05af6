#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace dh {

// The sound of a bullet hitting one physics material.
struct SoundHitBullet {
    Ref<PhysicsMaterial2D> material;
    Ref<AudioClip> sound;

    static void Reflect(RecordFields<SoundHitBullet>& r);
};

}  // namespace dh
