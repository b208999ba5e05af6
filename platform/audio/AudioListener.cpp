/*
 * Holds the global sound settings; Reset() restores full volume and unpaused.
 */
#include "platform/audio/AudioListener.h"

namespace dh {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

void AudioListener::Reset() {
    volume = 1.0f;
    pause = false;
}

}  // namespace dh
