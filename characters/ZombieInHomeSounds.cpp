/*
 * Clips picked from the pools reach the zombie's audio source in two ways. PlaySound gives way to
 * a clip already playing, while the one-shot methods overlap it but skip a clip named like the
 * last one, a name all zombies share.
 */
#include "characters/ZombieBodies.h"
#include "characters/ZombieInHome.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

// The body's sounds: random picks from its pools, and one-clip sounds that two zombies
// never start twice in a row.

namespace dh {

// Range leaves out its upper bound, so the index stays inside the pool. An empty pool gives null,
// which the play methods ignore.
AudioClip* ZombieInHome::RandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))].Get();
}

void ZombieInHome::PlaySoundRage() {
    // AfterHit sets the same flag, so a zombie that has been shot does not start its rage sound
    // either.
    if (rageIsPlayed || soundsRage.empty()) return;
    PlaySoundOneClip(RandomClip(soundsRage));
    rageIsPlayed = true;
}

void ZombieInHome::PlaySoundPain() { PlaySound(RandomClip(soundsPain)); }

void ZombieInHome::PlaySound(AudioClip* clip) {
    if (AudioListener::Pause() || !clip || isDead) return;
    AudioSource* source = sound.Get();
    if (!source || !source->IsEnabled() || source->IsPlaying()) return;
    source->Stop();
    source->clip.Reset(clip);
    source->Play();
}

void ZombieInHome::PlaySoundOnce(AudioClip* clip) {
    std::string& last = Bodies().lastPlaySound;
    if (AudioListener::Pause() || !clip || last == clip->Name()) return;
    AudioSource* source = sound.Get();
    if (!source || !source->IsEnabled()) return;
    source->PlayOneShot(clip);
    last = clip->Name();
}

void ZombieInHome::PlaySoundOneClip(AudioClip* clip) {
    std::string& last = Bodies().lastPlaySound;
    if (AudioListener::Pause() || !clip || last == clip->Name()) return;
    if (AudioSource* source = sound.Get()) source->PlayOneShot(clip);
    // The name is remembered even when this body has no source to play it.
    last = clip->Name();
}

}  // namespace dh
