#include "platform/audio/AudioListener.h"

namespace dh {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;
float AudioListener::musicVolume = 1.0f;
float AudioListener::effectsVolume = 1.0f;

void AudioListener::Reset() {
    volume = 1.0f;
    pause = false;
    musicVolume = 1.0f;
    effectsVolume = 1.0f;
}

}  // namespace dh
