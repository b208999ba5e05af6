#pragma once

#include <cstddef>
#include <vector>

namespace dh {

// Mutable state that belongs to one running world rather than to the process: lists of
// live entities, budgets, last-played sounds. Each kind of state is a plain struct that a
// module reaches through WorldState<T>() (World.h); it is made on first use and destroyed with
// the world, after the world's objects are gone, so a new world (a test, a second run)
// starts clean by construction.
class WorldStateStore {
public:
    WorldStateStore() = default;
    ~WorldStateStore() { Clear(); }
    WorldStateStore(const WorldStateStore&) = delete;
    WorldStateStore& operator=(const WorldStateStore&) = delete;

    template <class T>
    T& Get();
    // Null until the state of kind T has been made.
    template <class T>
    T* Find();
    // Destroys every state, newest first.
    void Clear();

private:
    struct Slot {
        void* state = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    static int NextKind();
    template <class T>
    static int KindOf() {
        static const int kind = NextKind();
        return kind;
    }

    std::vector<Slot> slots;  // by kind
    std::vector<int> made;    // kinds in the order they were made
};

template <class T>
T& WorldStateStore::Get() {
    const int kind = KindOf<T>();
    if (kind >= static_cast<int>(slots.size())) slots.resize(static_cast<size_t>(kind) + 1);
    Slot& slot = slots[static_cast<size_t>(kind)];
    if (!slot.state) {
        slot.state = new T();
        slot.destroy = [](void* state) { delete static_cast<T*>(state); };
        made.push_back(kind);
    }
    return *static_cast<T*>(slot.state);
}

template <class T>
T* WorldStateStore::Find() {
    const auto kind = static_cast<size_t>(KindOf<T>());
    return kind < slots.size() ? static_cast<T*>(slots[kind].state) : nullptr;
}

}  // namespace dh
