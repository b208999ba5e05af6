#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dh {

// Conversions between the UTF-8 text the game keeps and the UTF-16 code units the save
// file's scramble works on. Malformed input never fails: each bad sequence becomes U+FFFD.
class Utf16Text {
public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
    // The strict forms: nothing when the input is malformed, so that a text either
    // round-trips exactly or is refused.
    static std::optional<std::u16string> TryFromUtf8(std::string_view text);
    static std::optional<std::string> TryToUtf8(std::u16string_view text);
};

}  // namespace dh
