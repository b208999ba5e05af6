#pragma once

#include <string>

namespace dh {

// Shows a checked web address in the player's own browser, outside the game.
class SystemBrowser {
public:
    static void Open(const std::string& url);
};

}  // namespace dh
