/*
 * Checks the scrambler and the UTF-16 conversion directly, without a service process. Keys and
 * texts are UTF-8 outside but are counted and scrambled in UTF-16 units, so the cases centre on
 * surrogate pairs and malformed bytes.
 */
#include "tools/service/XorScrambler.h"

#include <gtest/gtest.h>

#include "platform/core/Utf16Text.h"

namespace dh::service {
namespace {

// Throws on a refused key, so a mistake in a test's own key fails that test instead of
// dereferencing an empty optional.
XorScrambler Make(std::string_view key) {
    std::string error;
    std::optional<XorScrambler> scrambler = XorScrambler::FromKey(key, error);
    if (!scrambler) throw std::runtime_error(error);
    return *scrambler;
}

TEST(XorScrambler, KeyMustBeFifteenUtf16Units) {
    struct Case {
        std::string key;
        bool accepted;
    };
    // The last key is 15 bytes long, so counting bytes would accept it; the emoji key has 17 bytes
    // and is still right.
    const Case cases[] = {
        {"Dh-Sw1tch-K3y!7", true},
        {"Dh-Sw1tch-K3y!", false},
        {"Dh-Sw1tch-K3y!78", false},
        {"", false},
        // 13 ASCII characters and one emoji, which is two UTF-16 units.
        {"Dh-Sw1tch-K3y\xF0\x9F\x98\x80", true},
        {"Dh-Sw1tch-K3y!\xC3", false},  // cut-off UTF-8
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(XorScrambler::FromKey(c.key, error).has_value(), c.accepted) << c.key;
        // An error text is set exactly when the key is refused.
        EXPECT_EQ(error.empty(), c.accepted) << c.key;
    }
}

TEST(XorScrambler, ApplyingTwiceGivesTheTextBack) {
    const XorScrambler scrambler = Make("Dh-Sw1tch-K3y!7");
    // The 100 quotes are longer than the key and make it repeat.
    const std::string texts[] = {"", "{\"ok\":1}", "\xE4\xB8\xAD\xE5\x9B\xBD \xF0\x9F\x98\x80 Zürich",
                                 std::string(100, '"')};
    for (const std::string& text : texts) {
        const std::optional<std::string> scrambled = scrambler.Apply(text);
        ASSERT_TRUE(scrambled) << text;
        // An empty text has no units to change and stays equal.
        if (!text.empty()) {
            EXPECT_NE(*scrambled, text);
        }
        EXPECT_EQ(scrambler.Apply(*scrambled), text);
    }
}

TEST(XorScrambler, RefusesWhatUtf8CannotCarry) {
    // A key unit of 0x0400 turns the high surrogate 0xD83D into 0xDC3D: a lone low surrogate.
    const XorScrambler scrambler = Make(
        "\xD0\x80"
        "abcdefghijklmn");
    EXPECT_FALSE(scrambler.Apply("\xF0\x9F\x98\x80"));
    // Here the input itself is malformed, whatever the key would do to it.
    EXPECT_FALSE(scrambler.Apply("bad \xC0\xAF overlong"));
}

TEST(Utf16, RejectsMalformedInput) {
    // In order: a lone continuation byte, a cut-off character, an encoded surrogate, a value above
    // U+10FFFF, and an overlong form.
    const std::string badUtf8[] = {"\x80", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC1\xBF"};
    for (const std::string& text : badUtf8) EXPECT_FALSE(Utf16Text::TryFromUtf8(text)) << text.size();
    // A high surrogate at the end, a low one without a high one before it, and a high one followed
    // by an ordinary character.
    const std::u16string badUtf16[] = {u"\xD83D", u"a\xDE00", std::u16string(1, char16_t(0xD83D)) + u"x"};
    for (const std::u16string& text : badUtf16) EXPECT_FALSE(Utf16Text::TryToUtf8(text));
    EXPECT_EQ(Utf16Text::TryFromUtf8("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

}  // namespace
}  // namespace dh::service
