#pragma once

#include <cstdint>

namespace dh {

// An int that never sits in memory as itself, so a memory scanner searching for the shown
// value does not find it. Each write picks a new mask.
class DisguisedInt {
public:
    explicit DisguisedInt(int value = 0) { Set(value); }

    int Get() const { return static_cast<int>(masked ^ mask); }
    void Set(int value) {
        mask = NextMask();
        masked = static_cast<std::uint32_t>(value) ^ mask;
    }

private:
    static std::uint32_t NextMask() {
        static std::uint32_t state = 0x9E3779B9u;
        state = state * 1664525u + 1013904223u;
        return state;
    }

    std::uint32_t masked = 0;
    std::uint32_t mask = 0;
};

}  // namespace dh
