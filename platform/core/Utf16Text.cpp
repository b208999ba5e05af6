/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Encode16 and Encode8 do the work for
 * both public styles: they put U+FFFD in place of malformed input and clear a flag passed by
 * reference. FromUtf8 and ToUtf8 drop that flag, while the Try forms turn it into an empty
 * optional. The helpers never set the flag back to true, so a caller that reads it must start it
 * as true.
 */
#include "platform/core/Utf16Text.h"

namespace dh {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Decodes one code point at `i` and advances `i`; a malformed sequence (bad lead byte,
// missing or bad continuation, overlong form, surrogate, beyond U+10FFFF) consumes its
// first byte only, yields U+FFFD and clears `wellFormed`.
char32_t DecodeOne(std::string_view s, size_t& i, bool& wellFormed) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    auto malformed = [&] {
        ++i;
        wellFormed = false;
        return replacement;
    };
    size_t length = 0;
    char32_t cp = 0;
    // Smallest code point that needs this many bytes; a lower result is an overlong form. C0 80
    // decodes to 0, which is below 0x80, so it is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else return malformed();
    // Must come before the loop, which reads up to s[i + length - 1]. A text ending in E2 82 gives
    // two U+FFFD: E2 lacks its third byte, then 82 is no valid lead.
    if (i + length > s.size()) return malformed();
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return malformed();
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return malformed();
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

namespace {

std::u16string Encode16(std::string_view text, bool& wellFormed) {
    std::u16string out;
    // Enough for the whole result: a UTF-8 byte never yields more than one UTF-16 unit, and four
    // bytes yield two.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = DecodeOne(text, i, wellFormed);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 gives v = 0xF600: the top ten bits 0x3D make D83D, the low ten bits 0x200
            // make DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 | (v >> 10));
            out += static_cast<char16_t>(0xDC00 | (v & 0x3FF));
        }
    }
    return out;
}

std::string Encode8(std::u16string_view text, bool& wellFormed) {
    std::string out;
    // A lower bound only; one unit can need three bytes, so the string may still grow.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // The size test guards the read of text[i + 1]; a high surrogate in last place falls
        // through to the unpaired case.
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            wellFormed = false;
            AppendUtf8(out, replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

std::u16string Utf16Text::FromUtf8(std::string_view text) {
    bool ignored = true;
    return Encode16(text, ignored);
}

std::string Utf16Text::ToUtf8(std::u16string_view text) {
    bool ignored = true;
    return Encode8(text, ignored);
}

std::optional<std::u16string> Utf16Text::TryFromUtf8(std::string_view text) {
    bool wellFormed = true;
    std::u16string out = Encode16(text, wellFormed);
    if (!wellFormed) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16Text::TryToUtf8(std::u16string_view text) {
    bool wellFormed = true;
    std::string out = Encode8(text, wellFormed);
    if (!wellFormed) return std::nullopt;
    return out;
}

}  // namespace dh
