#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"

namespace dh {

// A sound named by weapon or projectile data. Elsewhere a missing sound plays as silence;
// here a name without a sound file refuses the load, because a silent gun is a typo.
struct WeaponSound : Ref<AudioClip> {
    using Ref<AudioClip>::Ref;
    using Ref<AudioClip>::operator=;
};

template <>
struct FieldTraits<WeaponSound> {
    static void Read(const nlohmann::json& j, WeaponSound& out, LoadContext& ctx);
    static void Write(const WeaponSound& v, nlohmann::json& out) { FieldTraits<Ref<AudioClip>>::Write(v, out); }
    static void Copy(const WeaponSound& from, WeaponSound& to, const CloneMap& map) {
        FieldTraits<Ref<AudioClip>>::Copy(from, to, map);
    }
};

}  // namespace dh
