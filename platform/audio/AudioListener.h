#pragma once

#include "platform/core/Behaviour.h"

namespace dh {

// The ears of the scene (on the camera). Its statics act on every sound: the master
// volume, and the global pause under which sources keep their place and resume later.
class AudioListener : public Behaviour {
public:
    static float volume;  // 0..1
    static bool pause;

    static void Reset();
};

}  // namespace dh
