#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace KorvelGame {

// The scramble the switch service applies to its configuration: every UTF-16 code unit
// is XORed with the key's unit at the same index modulo the key length. Texts travel as
// UTF-8; applying it twice gives the text back.
class XORUtil {
public:
    static constexpr std::size_t KeyUnits = 15;

    static bool enable;
    // UTF-8; set from the deployment's settings, never built in.
    static std::string KEY;

    // False, with the reason in error and the key unchanged, unless the text is exactly
    // KeyUnits UTF-16 code units.
    static bool SetKey(std::string_view utf8Key, std::string& error);

    // Unchanged while disabled or without a key.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text) { return Encrypt(text); }

    static void Reset();
};

}  // namespace KorvelGame
