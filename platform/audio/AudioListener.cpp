#include "platform/audio/AudioListener.h"

#include "platform/core/World.h"

namespace dh {

namespace {

// The master volume, the player's mix and the global pause.
struct ListenerMix {
    float volume = 1.0f;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool pause = false;
};

}  // namespace

float& AudioListener::Volume() { return WorldState<ListenerMix>().volume; }
float& AudioListener::MusicVolume() { return WorldState<ListenerMix>().musicVolume; }
float& AudioListener::EffectsVolume() { return WorldState<ListenerMix>().effectsVolume; }
bool& AudioListener::Pause() { return WorldState<ListenerMix>().pause; }

}  // namespace dh
