#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Plays clips at this object. Play() runs `clip` (replacing what Play started before);
// PlayOneShot() layers further clips on top. The source keeps its own clock in real
// (unscaled) time, so isPlaying and the play position are the same with or without a
// sound device, and it stands still under AudioListener::Pause().
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    std::string group;  // sound group name; empty for none

    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale);
    void PlayOneShot(AudioClip* oneShot) { PlayOneShot(oneShot, 1.0f); }
    // Stops Play's clip and every one-shot.
    void Stop();
    // Whether Play's clip or any one-shot is still sounding.
    bool IsPlaying() const;
    // Seconds into the clip started by Play; 0 when it is not playing.
    float PlaybackTime() const;
    // The volume Play's clip is heard at: own volume, group and listener together.
    float AudibleVolume() const { return EffectiveVolume(1.0f); }

    static void Reflect(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        Ref<AudioClip> clip;
        std::uint64_t id = 0;
        int channel = -1;
        float position = 0.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        int startFrame = 0;
    };

    Voice StartVoice(AudioClip& sound, float volumeScale, bool looping) const;
    float EffectiveVolume(float volumeScale) const;
    // Moves the voice on by `dt`; false once it has ended.
    static bool Advance(Voice& voice, float dt);

    std::optional<Voice> main;
    std::vector<Voice> oneShots;
};

}  // namespace dh
