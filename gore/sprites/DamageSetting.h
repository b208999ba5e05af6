#pragma once

namespace dh {

// The player's "damage" option: damaged sprite copies, texture damage and bullet holes
// on bodies are shown only while it is on.
class DamageSetting {
public:
    static bool IsOn();
    static void Set(bool on);
};

}  // namespace dh
