/*
 * Cuts and cleans UTF-8 text by whole characters, using the bit patterns of lead and continuation
 * bytes.
 */
#include "platform/ui/Utf8.h"

namespace dh::Utf8 {

namespace {

// Length of the sequence starting at `i`, or 0 when it is broken.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t n = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // The length is checked before the following bytes are read, so a sequence cut off by the end
    // of the text counts as broken.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string Valid(const std::string& text) { return Truncate(text, -1); }

std::string Truncate(const std::string& text, int maxCharacters) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size() && (maxCharacters < 0 || count < maxCharacters);) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            // Skips one byte without counting it, then tries again at the next: "a", a stray 0xFF
            // and "b" with a limit of 2 give "ab".
            ++i;
            continue;
        }
        out.append(text, i, n);
        i += n;
        ++count;
    }
    return out;
}

std::string DropLast(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    // The loop stops just after the lead byte, which goes too: a two-byte character loses both
    // bytes. Empty text stays empty.
    return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace dh::Utf8
