/*
 * Keeps the designed anchored position of each on-screen button in a per-world table of ten
 * entries. The table fills from the front, and an entry with an empty name is free.
 */
#include "player/DefaultButtonPositions.h"

#include "platform/core/World.h"

namespace dh {

namespace {

// The places recorded so far in this world.
struct DesignedButtonPlaces {
    std::array<DefaultButtonPositions::AnchoredPositionButton, DefaultButtonPositions::capacity> places;
};

auto& StartDefaultPosition() { return WorldState<DesignedButtonPlaces>().places; }

}  // namespace

void DefaultButtonPositions::Record(const std::string& name, Vector2 anchoredPosition) {
    for (AnchoredPositionButton& entry : StartDefaultPosition()) {
        // Entries are never removed, so no later one can hold the name once a free one is met.
        if (entry.name == name || entry.name.empty()) {
            entry = {name, anchoredPosition};
            return;
        }
    }
}

const DefaultButtonPositions::AnchoredPositionButton* DefaultButtonPositions::Find(const std::string& name) {
    for (const AnchoredPositionButton& entry : StartDefaultPosition())
        if (!entry.name.empty() && entry.name == name) return &entry;
    return nullptr;
}

}  // namespace dh
