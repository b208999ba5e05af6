#include "platform/core/WorldStateStore.h"

namespace dh {

int WorldStateStore::NextKind() {
    static int next = 0;
    return next++;
}

void WorldStateStore::Clear() {
    // A state's destructor may reach another state, so the slot stays valid until its
    // own destructor has returned.
    while (!made.empty()) {
        Slot& slot = slots[static_cast<size_t>(made.back())];
        slot.destroy(slot.state);
        slot = {};
        made.pop_back();
    }
}

}  // namespace dh
