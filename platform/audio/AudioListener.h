#pragma once

#include "platform/core/Behaviour.h"

namespace dh {

// The ears of the scene (on the camera). Its statics act on every sound: the master
// volume, the player's music and effects volumes, and the global pause under which
// sources keep their place and resume later.
class AudioListener : public Behaviour {
public:
    static float& Volume();  // 0..1
    // The player's own mix, 0..1: the "Music" group, and every source outside a group.
    static float& MusicVolume();
    static float& EffectsVolume();
    static bool& Pause();
};

}  // namespace dh
