#include <string>

#include <gtest/gtest.h>

#include "platform/core/Utf8Text.h"

namespace dh {
namespace {

struct Utf8Case {
    std::string text;
    bool wellFormed;
    std::string escaped;
};

TEST(Utf8TextTest, BrokenBytesAreFoundAndEscapedWhileCharactersStay) {
    const Utf8Case cases[] = {
        {"", true, ""},
        {"version:2.0", true, "version:2.0"},
        {"Зомби: 6 · 攻击 😀", true, "Зомби: 6 · 攻击 😀"},
        {"version:\xff\xfe;http://x/\xff", false, "version:\\xff\\xfe;http://x/\\xff"},
        {"\xc0\xaf", false, "\\xc0\\xaf"},                    // an overlong '/'
        {"\xed\xa0\x80", false, "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"a\xd0", false, "a\\xd0"},                           // cut off at the end
        {"\xd0\xd0\x97", false, "\\xd0З"},                    // a lead byte before a whole letter
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(Utf8Text::IsWellFormed(c.text), c.wellFormed);
        EXPECT_EQ(Utf8Text::Escaped(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace dh
