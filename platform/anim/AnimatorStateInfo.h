#pragma once

#include <string>

namespace dh {

// What an animator reports about the state it is in.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;  // the state's speed parameter, 1 without one
    bool loop = false;

    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

}  // namespace dh
