#pragma once

namespace dh {

// Registers AudioSource, AudioListener and AudioClip, the "sounds" asset loader and the
// reset of the audio statics. Safe to call more than once.
void RegisterAudioTypes();

}  // namespace dh
