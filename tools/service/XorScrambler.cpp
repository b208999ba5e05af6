/*
 * Scrambles text by decoding it to UTF-16, XORing it with a repeating key and encoding it again.
 * FromKey checks the key's length before building the object, so Apply can index the key without
 * checks of its own.
 */
#include "tools/service/XorScrambler.h"

#include "platform/core/Utf16Text.h"

namespace dh::service {

std::optional<XorScrambler> XorScrambler::FromKey(std::string_view utf8Key, std::string& error) {
    std::optional<std::u16string> units = Utf16Text::TryFromUtf8(utf8Key);
    if (!units) {
        error = "the XOR key is not UTF-8 text";
        return std::nullopt;
    }
    // Counts code units, so a key character past U+FFFF takes two of them.
    if (units->size() != KeyUnits) {
        error = "the XOR key must be " + std::to_string(KeyUnits) + " UTF-16 code units, not " +
                std::to_string(units->size());
        return std::nullopt;
    }
    return XorScrambler(std::move(*units));
}

std::optional<std::string> XorScrambler::Apply(std::string_view utf8Text) const {
    std::optional<std::u16string> units = Utf16Text::TryFromUtf8(utf8Text);
    if (!units) return std::nullopt;
    // Unit 15 starts over with key[0]. A unit 0x61 under key unit 0x41 becomes 0x20, and a second
    // pass makes it 0x61 again.
    for (std::size_t i = 0; i < units->size(); ++i)
        (*units)[i] = static_cast<char16_t>((*units)[i] ^ key[i % key.size()]);
    return Utf16Text::TryToUtf8(*units);
}

}  // namespace dh::service
