#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dh::service {

// Conversions between UTF-8 and UTF-16; both refuse malformed input (bad UTF-8
// sequences, lone surrogates) instead of replacing it, so that a scrambled text either
// round-trips exactly or is reported.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

}  // namespace dh::service
