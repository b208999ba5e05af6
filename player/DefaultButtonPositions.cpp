/*
 * Keeps a fixed table of button names and places that is filled from the front and searched in
 * order.
 */
#include "player/DefaultButtonPositions.h"

namespace dh {

std::array<DefaultButtonPositions::AnchoredPositionButton, DefaultButtonPositions::capacity>
    DefaultButtonPositions::startDefaultPosition;

void DefaultButtonPositions::Record(const std::string& name, Vector2 anchoredPosition) {
    for (AnchoredPositionButton& entry : startDefaultPosition) {
        // A known name always comes before the first free entry, as entries are never freed
        // singly, so none is stored twice.
        if (entry.name == name || entry.name.empty()) {
            entry = {name, anchoredPosition};
            return;
        }
    }
}

const DefaultButtonPositions::AnchoredPositionButton* DefaultButtonPositions::Find(const std::string& name) {
    for (const AnchoredPositionButton& entry : startDefaultPosition)
        if (!entry.name.empty() && entry.name == name) return &entry;
    return nullptr;
}

void DefaultButtonPositions::Reset() { startDefaultPosition.fill({}); }

}  // namespace dh
