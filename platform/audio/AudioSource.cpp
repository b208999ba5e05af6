/*
 * Runs each sound as a voice with its own clock and drives the device from it. Play and
 * PlayOneShot start voices through StartVoice; Update then moves them on with Advance, halts the
 * ended ones and sends fresh volumes for the rest. A voice ends by its position and clip length,
 * not by what the device reports, so one without a channel lasts just as long.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundGroup.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("group", &AudioSource::group)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("PlayOneShot", static_cast<void (AudioSource::*)(AudioClip*)>(&AudioSource::PlayOneShot));
}

void AudioSource::Play() {
    if (main) AudioDevice::Halt(main->channel, main->id);
    // Cleared before the checks, so a Play that cannot start still ends the earlier sound.
    main.reset();
    if (!IsActiveAndEnabled() || !clip || clip->IsSilent()) return;
    main = StartVoice(*clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot || oneShot->IsSilent()) return;
    oneShots.push_back(StartVoice(*oneShot, volumeScale, false));
}

void AudioSource::Stop() {
    if (main) AudioDevice::Halt(main->channel, main->id);
    main.reset();
    for (const Voice& v : oneShots) AudioDevice::Halt(v.channel, v.id);
    oneShots.clear();
}

bool AudioSource::IsPlaying() const { return main.has_value() || !oneShots.empty(); }

float AudioSource::PlaybackTime() const { return main ? main->position : 0.0f; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    // The pause flag is a plain reference that can change without notice, so it is passed on here;
    // an unchanged value returns at once.
    AudioDevice::SetPaused(AudioListener::Pause());
    const float dt = AudioListener::Pause() ? 0.0f : Time::unscaledDeltaTime;
    if (main && !Advance(*main, dt)) {
        // Halting an ended voice also frees its channel, which the device otherwise keeps as
        // taken.
        AudioDevice::Halt(main->channel, main->id);
        main.reset();
    }
    std::erase_if(oneShots, [dt](Voice& v) {
        if (Advance(v, dt)) return false;
        AudioDevice::Halt(v.channel, v.id);
        return true;
    });
    if (main) AudioDevice::SetVolume(main->channel, main->id, EffectiveVolume(main->volumeScale));
    for (const Voice& v : oneShots) AudioDevice::SetVolume(v.channel, v.id, EffectiveVolume(v.volumeScale));
}

AudioSource::Voice AudioSource::StartVoice(AudioClip& sound, float volumeScale, bool looping) const {
    AudioDevice::SetPaused(AudioListener::Pause());
    Voice v;
    v.clip = &sound;
    v.id = AudioDevice::NewVoice();
    v.volumeScale = volumeScale;
    v.loop = looping;
    v.startFrame = Time::frameCount;
    v.channel = AudioDevice::Start(sound.Chunk(), looping, v.id);
    // Start leaves the bus volume at 1, so without this the sound would stay at full volume until
    // the next Update.
    AudioDevice::SetVolume(v.channel, v.id, EffectiveVolume(volumeScale));
    return v;
}

// An ungrouped source at volume 0.5, with the listener at 0.8 and effects at 0.5, is heard at 0.2.
// Groups other than music take neither of the player's two volumes.
float AudioSource::EffectiveVolume(float volumeScale) const {
    float gain = volume * volumeScale * AudioListener::Volume();
    if (group.empty()) gain *= AudioListener::EffectsVolume();
    else gain *= SoundGroup::Get(group).Gain() * (group == SoundGroup::music ? AudioListener::MusicVolume() : 1.0f);
    return std::clamp(gain, 0.0f, 1.0f);
}

bool AudioSource::Advance(Voice& voice, float dt) {
    if (!voice.clip) return false;
    // A voice started earlier in this frame has not sounded for any of its time yet.
    if (voice.startFrame == Time::frameCount) return true;
    voice.position += dt;
    const float length = voice.clip->Length();
    if (voice.position < length) return true;
    if (!voice.loop) return false;
    // fmod keeps the overshoot: 2.3 s into a 2 s loop becomes 0.3 s. Silent clips are refused
    // before StartVoice, so the length is above zero here.
    voice.position = std::fmod(voice.position, length);
    return true;
}

}  // namespace dh
