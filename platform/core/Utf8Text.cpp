#include "platform/core/Utf8Text.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Utf16Text.h"

namespace dh {

bool Utf8Text::IsWellFormed(std::string_view text) { return Utf16Text::TryFromUtf8(text).has_value(); }

std::string Utf8Text::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The shortest well-formed sequence at i is one character; none within 4 bytes
        // means the byte at i is broken.
        std::size_t length = 0;
        for (std::size_t n = 1; n <= std::min<std::size_t>(4, text.size() - i) && length == 0; ++n)
            if (IsWellFormed(text.substr(i, n))) length = n;
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}

}  // namespace dh
