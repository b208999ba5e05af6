#pragma once

namespace dh {

// The mixer's channels summed in floating point and passed through a `Limiter` before they
// reach the device, instead of SDL_mixer adding them with a clamp at full scale: every
// channel's samples, at its volume, go to the bus and leave silence behind; once all
// channels of a buffer are in, the limited sum is written out. Runs on the audio thread.
class MixBus {
public:
    // Hooks the bus into the open mixer; false (and nothing hooked) when its output is not
    // signed 16-bit.
    static bool Install();
    static void Uninstall();
    // Routes `channel` through the bus until it stops; call before it starts playing.
    static void Route(int channel);
    static void SetVolume(int channel, float volume);
};

}  // namespace dh
