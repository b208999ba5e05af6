#pragma once

namespace dh {

// The master volume held at 0 while a screen is shown: Mute keeps a non-zero volume in
// `saved`, Restore puts a kept volume back. A screen opened at volume 0 keeps nothing, so
// it never raises the sound when it closes.
struct SoundMute {
    static void Mute(float& saved);
    static void Restore(float saved);
};

}  // namespace dh
