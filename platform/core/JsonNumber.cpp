/*
 * Range checks made on the stored JSON number before it is converted, so a caller may narrow the
 * value once the check has passed.
 */
#include "platform/core/JsonNumber.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace dh {

bool IsWholeNumberIn(const nlohmann::json& j, std::int64_t lo, std::uint64_t hi) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        // A `lo` of zero or less admits every unsigned value; casting -1 would give 2^64 - 1 and
        // refuse nearly all.
        return v <= hi && (lo <= 0 || v >= static_cast<std::uint64_t>(lo));
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= lo && (v < 0 || static_cast<std::uint64_t>(v) <= hi);
}

bool IsFloatNumber(const nlohmann::json& j) {
    if (!j.is_number()) return false;
    return !j.is_number_float() || std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace dh
