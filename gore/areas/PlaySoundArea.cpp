/*
 * Picks a clip and plays it through an audio source found on the firing object or its parents.
 */
#include "gore/areas/PlaySoundArea.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void PlaySoundArea::Reflect(TypeBuilder<PlaySoundArea>& t) {
    t.Field("audioClip", &PlaySoundArea::audioClip).Field("randomClip", &PlaySoundArea::randomClip);
}

void PlaySoundArea::OnActivation(AreaDamage& firingArea) {
    const int count = static_cast<int>(randomClip.size());
    // The extra value stands for `audioClip`: with three random clips, k runs from 0 to 3 and 3
    // selects it. With an empty list it is the only choice.
    const int k = Random::Range(0, count + 1);
    AudioClip* clip = count > 0 && k < count ? randomClip[static_cast<std::size_t>(k)].Get() : audioClip.Get();
    source.Reset(firingArea.GetGameObject().GetComponentInParent<AudioSource>());
    if (!source) return;
    source->clip.Reset(clip);
    source->Play();
}

}  // namespace dh
