/*
 * Formats with std::to_chars, which ignores the locale.
 */
#include "gore/areas/DecimalText.h"

#include <charconv>

namespace dh {

std::string DecimalText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // No terminator is written, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace dh
