#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace dh {

// The newest corpses of one kind kept on screen: a fixed number of slots, newest first.
// A body that falls into a full ring pushes the oldest out, and that one's object goes.
template <class Body>
class CorpseRing {
public:
    explicit CorpseRing(int slots) { Resize(slots); }

    int Size() const { return static_cast<int>(slots.size()); }
    const std::vector<Ref<Body>>& Slots() const { return slots; }

    // Forgets the corpses kept so far (they stay in the scene). No slot at all would
    // destroy every corpse the moment it falls, so there is always one.
    void Resize(int count) { slots.assign(static_cast<std::size_t>(std::max(1, count)), Ref<Body>()); }

    void Push(Body& corpse) {
        if (Body* oldest = slots.back().Get()) dh::Destroy(&oldest->GetGameObject());
        for (std::size_t i = slots.size() - 1; i > 0; --i) slots[i] = slots[i - 1];
        slots[0] = &corpse;
    }

private:
    std::vector<Ref<Body>> slots;
};

}  // namespace dh
