#pragma once

#include <cstdint>

namespace dh {

// How a layer's sprite index runs on after a keyframe.
enum class ModeLoop : std::int32_t {
    SingleFrame = 0,  // the index stays
    Loop = 1,         // +1 per frame, wrapping at the library entry's sprite count
    PlayOnce = 2,     // +1 per frame, stopping at the entry's last sprite
};

}  // namespace dh
