#include "platform/net/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace dh {
namespace {

struct Md5Case {
    std::string input;
    std::string digest;
};

TEST(Md5, MatchesKnownDigests) {
    const Md5Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // Bytes, not C strings: an embedded NUL must count.
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        // UTF-8 text, as the highscore check values hash Russian names.
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "8a669e9418750c81ab90ae159a8ec410"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.input), c.digest) << "input of " << c.input.size() << " bytes";
}

}  // namespace
}  // namespace dh
