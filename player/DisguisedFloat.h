#pragma once

#include <bit>
#include <cstdint>

namespace dh {

// A float that never sits in memory as itself, so a memory scanner looking for the shown
// score or money does not find it. Each write picks a new mask.
class DisguisedFloat {
public:
    explicit DisguisedFloat(float value = 0.0f) { Set(value); }

    float Get() const { return std::bit_cast<float>(masked ^ mask); }
    void Set(float value) {
        state = state * 1664525u + 1013904223u;
        mask = state;
        masked = std::bit_cast<std::uint32_t>(value) ^ mask;
    }

private:
    static inline std::uint32_t state = 0x7F4A7C15u;
    std::uint32_t masked = 0;
    std::uint32_t mask = 0;
};

}  // namespace dh
