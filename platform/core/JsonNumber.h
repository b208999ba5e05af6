#pragma once

#include <cstdint>
#include <limits>

#include <nlohmann/json_fwd.hpp>

namespace dh {

// Whether `j` is a whole number within [lo, hi]. JSON numbers outside 64 bits, and
// negative numbers asked of an unsigned range, fail here instead of wrapping around.
bool IsWholeNumberIn(const nlohmann::json& j, std::int64_t lo, std::uint64_t hi);

// Whether `j` is a number a float can hold: converting a larger double to float is
// undefined, so such numbers are refused rather than read.
bool IsFloatNumber(const nlohmann::json& j);

template <class I>
bool IsWholeNumberOf(const nlohmann::json& j) {
    return IsWholeNumberIn(j, static_cast<std::int64_t>(std::numeric_limits<I>::min()),
                           static_cast<std::uint64_t>(std::numeric_limits<I>::max()));
}

}  // namespace dh
