/*
 * Keeps its only state in the caller's float, so a second Mute finds volume 0 and leaves the saved
 * value intact.
 */
#include "screens/help/SoundMute.h"

#include "platform/audio/AudioListener.h"

namespace dh {

void SoundMute::Mute(float& saved) {
    if (AudioListener::Volume() == 0.0f) return;
    saved = AudioListener::Volume();
    AudioListener::Volume() = 0.0f;
}

void SoundMute::Restore(float saved) {
    if (saved != 0.0f && AudioListener::Volume() != saved) AudioListener::Volume() = saved;
}

}  // namespace dh
