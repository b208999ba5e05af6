#pragma once

#include <array>
#include <string>

#include "platform/core/Vector.h"

namespace dh {

// The designed place of each on-screen button seen in this application run, by object
// name, so that the control layout editor can put the buttons back. Ten places at most.
class DefaultButtonPositions {
public:
    struct AnchoredPositionButton {
        std::string name;
        Vector2 anchoredPosition{};
    };
    static constexpr std::size_t capacity = 10;

    // Takes the entry of `name`, or the first free one; nothing once all ten belong to others.
    static void Record(const std::string& name, Vector2 anchoredPosition);
    // Null when `name` was never recorded.
    static const AnchoredPositionButton* Find(const std::string& name);
};

}  // namespace dh
