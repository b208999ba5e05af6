#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dh::service {

// The switch configuration's scrambling: every UTF-16 code unit of the text is XORed
// with the key's unit at the same index modulo the key length. Applying it twice gives
// the text back.
class XorScrambler {
public:
    static constexpr std::size_t KeyUnits = 15;

    // The key is UTF-8 text of exactly KeyUnits UTF-16 code units; nullopt otherwise,
    // with the reason in error.
    static std::optional<XorScrambler> FromKey(std::string_view utf8Key, std::string& error);

    // UTF-8 in, UTF-8 encoding of the scrambled UTF-16 text out; nullopt when the input
    // is not UTF-8 or the result would hold a lone surrogate, which UTF-8 cannot carry.
    std::optional<std::string> Apply(std::string_view utf8Text) const;

private:
    explicit XorScrambler(std::u16string keyUnits) : key(std::move(keyUnits)) {}
    std::u16string key;
};

}  // namespace dh::service
