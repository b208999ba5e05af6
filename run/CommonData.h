#pragma once

#include <string_view>

namespace dh {

// Constants shared by the game's screens.
struct CommonData {
    // Throttle key of every native advertisement request.
    static constexpr std::string_view ShowNative = "ShowNative";
};

}  // namespace dh
