#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "weapons/WeaponSound.h"

namespace dh {

// A sound played when the weapon's animation reaches a timeline frame (a magazine
// clicking in, a bolt pulled back).
struct SoundFrameAnimation {
    int frameID = 0;
    WeaponSound sound;

    static void Reflect(RecordFields<SoundFrameAnimation>& r) {
        r.Field("frameID", &SoundFrameAnimation::frameID).Field("sound", &SoundFrameAnimation::sound);
    }
};

}  // namespace dh
