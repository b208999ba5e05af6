/*
 * Scrambles text with a repeating key held in static state shared by all callers. Both sides must
 * use the same key and enable setting.
 */
#include "publisher/services/XORUtil.h"

#include "platform/core/Utf16Text.h"

namespace KorvelGame {

bool XORUtil::enable = true;
std::string XORUtil::KEY;

bool XORUtil::SetKey(std::string_view utf8Key, std::string& error) {
    // The length is counted after conversion, so a character outside the basic plane counts as two
    // units.
    const std::size_t units = dh::Utf16Text::FromUtf8(utf8Key).size();
    if (units != KeyUnits) {
        error = "the scramble key has " + std::to_string(units) + " UTF-16 code units, not " + std::to_string(KeyUnits);
        return false;
    }
    KEY = std::string(utf8Key);
    return true;
}

std::string XORUtil::Encrypt(std::string_view text) {
    if (!enable || KEY.empty()) return std::string(text);
    const std::u16string key = dh::Utf16Text::FromUtf8(KEY);
    std::u16string units = dh::Utf16Text::FromUtf8(text);
    // With a 15-unit key, unit 15 uses key[0] again. The empty-key return above keeps this modulo
    // from dividing by zero.
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ key[i % key.size()]);
    return dh::Utf16Text::ToUtf8(units);
}

void XORUtil::Reset() {
    enable = true;
    KEY.clear();
}

}  // namespace KorvelGame
