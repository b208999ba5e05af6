/*
 * Keeps no state of its own: the caller owns the float and passes the same one to both calls.
 */
#include "screens/help/SoundMute.h"

#include "platform/audio/AudioListener.h"

namespace dh {

void SoundMute::Mute(float& saved) {
    if (AudioListener::volume == 0.0f) return;
    saved = AudioListener::volume;
    AudioListener::volume = 0.0f;
}

void SoundMute::Restore(float saved) {
    if (saved != 0.0f && AudioListener::volume != saved) AudioListener::volume = saved;
}

}  // namespace dh
