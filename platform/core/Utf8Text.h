#pragma once

#include <string>
#include <string_view>

namespace dh {

// Text that comes from outside the game (a service's answer) is checked before it is
// shown, and logged in a form that keeps broken bytes out of the log.
class Utf8Text {
public:
    // Whether every byte belongs to a well-formed sequence (no overlong forms, surrogates
    // or code points beyond U+10FFFF).
    static bool IsWellFormed(std::string_view text);
    // The text with each byte outside a well-formed sequence written as \xNN.
    static std::string Escaped(std::string_view text);
};

}  // namespace dh
