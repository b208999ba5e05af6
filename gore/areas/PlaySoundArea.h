#pragma once

#include <vector>

#include "gore/areas/AreaScriptableComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Plays a sound on the firing area's body: one of `randomClip` or `audioClip`, each
// equally likely.
class PlaySoundArea : public AreaScriptableComponent {
public:
    static void Reflect(TypeBuilder<PlaySoundArea>& t);

    Ref<AudioSource> source;  // the source found at the last firing
    Ref<AudioClip> audioClip;
    std::vector<Ref<AudioClip>> randomClip;

    void OnActivation(AreaDamage& firingArea) override;
};

}  // namespace dh
