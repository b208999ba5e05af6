/*
 * Turns UTF-8 text into textures through SDL_ttf and keeps them in one cache shared by the whole
 * process. RenderText looks a text up by string, size and wrap width; on a miss it picks a font
 * from the characters, breaks the text into lines, draws each line to a surface and stacks these
 * in one pixel buffer. MeasureText takes the same path, so measuring fills the cache as well.
 * Reset empties everything, and the next call starts SDL_ttf anew.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/FontFile.h"

namespace dh {
namespace {

// Text textures kept before unused ones are dropped.
constexpr std::size_t maxCachedTexts = 256;

struct CachedText {
    std::unique_ptr<Texture2D> texture;
    // Time::frameCount at the latest request, by which DropUnused tells idle texts from those in
    // use.
    int lastFrame = 0;
};

struct FontState {
    bool ttfReady = false;
    std::map<std::string, std::string> files;  // family -> file ("" when not found)
    // By file and pixel size. A null font records a failed open, so it is neither tried nor logged
    // again.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, CachedText> texts;

    ~FontState() { Close(); }
    // Fonts have to be closed before TTF_Quit. The flag keeps the quit from running twice when the
    // destructor follows a Reset.
    void Close() {
        texts.clear();
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        files.clear();
        if (ttfReady) TTF_Quit();
        ttfReady = false;
    }
};

FontState& State() {
    static FontState state;
    return state;
}

// An empty path is stored too, so a missing family is searched for once. The reference stays valid
// while other families are added, since map nodes do not move, but not past Reset.
const std::string& FileOf(const std::string& family) {
    FontState& s = State();
    if (auto it = s.files.find(family); it != s.files.end()) return it->second;
    const std::string file = FontFile::Find(family);
    if (file.empty()) Log::Error("Fonts: font '" + family + "' not found; its texts are not drawn");
    return s.files[family] = file;
}

// One font serves the whole text: a single CJK character moves the Latin letters beside it to the
// CJK family too.
TTF_Font* FontFor(std::string_view utf8, int pixelSize) {
    FontState& s = State();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            // TTF_Init is tried again on each call while it fails; the flag keeps the log to one
            // line.
            static bool reported = false;
            if (!reported) Log::Error(std::string("Fonts: SDL_ttf cannot start: ") + TTF_GetError());
            reported = true;
            return nullptr;
        }
        s.ttfReady = true;
    }
    const std::string family = Fonts::ContainsCjk(utf8) ? "WenQuanYi Zen Hei" : "DejaVu Sans";
    const std::string& file = FileOf(family);
    if (file.empty()) return nullptr;
    auto [it, isNew] = s.fonts.try_emplace({file, pixelSize}, nullptr);
    if (isNew) {
        it->second = TTF_OpenFont(file.c_str(), pixelSize);
        if (!it->second) Log::Error("Fonts: cannot open '" + file + "': " + TTF_GetError());
    }
    return it->second;
}

// Decodes one UTF-8 code point at `i`, moving past it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && extra == 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: for E4 B8 AD it is 0x3F >> 2 = 0x0F, leaving 4; the
    // loop then makes 0x138 and 0x4E2D.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks a sequence is not consumed, so it is read next as a start of its
        // own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// A text texture is at most this many pixels on either side; lines beyond the height
// and the ends of lines beyond the width are not drawn.
constexpr int maxTextureSide = 4096;

// `end` is exclusive, and the newline or space at which a line was broken belongs to no line.
struct Line {
    std::size_t begin = 0, end = 0;  // bytes of the text
};

// Breaks the text at "\n" and, with a wrap width, before the word (or glyph) that would
// cross it, in one pass over the glyph advances; trailing breaking spaces are dropped.
// Stops after `maxLines` lines.
std::vector<Line> LayOut(TTF_Font* font, std::string_view text, int wrapWidth, int maxLines) {
    std::vector<Line> lines;
    std::size_t begin = 0;                       // of the current line
    int width = 0;                               // of the current line so far
    std::size_t space = std::string_view::npos;  // last space of the current line
    int widthAfterSpace = 0;                     // of the line up to and including it
    char32_t previous = 0;
    const bool kerning = TTF_GetFontKerning(font) != 0;
    const int limit = wrapWidth > 0 ? wrapWidth : maxTextureSide;
    // Leaves `width` to the caller, because a word carried over brings its width along.
    auto finish = [&](std::size_t end, std::size_t next) {
        lines.push_back({begin, end});
        begin = next;
        space = std::string_view::npos;
    };
    std::size_t i = 0;
    while (i < text.size() && static_cast<int>(lines.size()) < maxLines) {
        const std::size_t at = i;
        const char32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            finish(at, i);
            width = 0;
            previous = 0;
            continue;
        }
        int glyph = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &glyph) != 0)
            glyph = 0;
        int kern = kerning && previous
                       ? TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous), static_cast<Uint32>(cp))
                       : 0;
        // `at > begin` lets a line's first glyph stay however wide it is, so a narrow wrap width
        // cannot produce empty lines without end.
        if (width + kern + glyph > limit && at > begin) {
            if (wrapWidth == 0) {
                // An unwrapped line this long is cut at the texture's edge.
                const std::size_t newline = text.find('\n', at);
                // The rest of the line is skipped up to its newline, and reading resumes behind
                // it.
                finish(at, newline == std::string_view::npos ? text.size() : newline + 1);
                i = begin;
                width = 0;
                previous = 0;
                continue;
            }
            if (cp == ' ') {
                // The space that would cross the limit becomes the break itself.
                finish(at, i);
                width = 0;
                previous = 0;
                continue;
            }
            // With a limit of 100, a line at 95 whose last space ended at 60 and a glyph of 10,
            // the break goes back to that space; the new line starts at 35 and reaches 45.
            if (space != std::string_view::npos) {
                // The word carries over to the next line whole.
                width -= widthAfterSpace;
                finish(space, space + 1);
                // The glyph directly follows the space and now opens the line, so it has no
                // neighbour to kern with.
                if (width == 0) kern = 0;
            } else {
                // A word longer than the line is split before this glyph, which is already read
                // and counts towards the new line.
                finish(at, at);
                width = 0;
                kern = 0;
            }
        }
        width += kern + glyph;
        if (cp == ' ') {
            space = at;
            widthAfterSpace = width;
        }
        previous = cp;
    }
    // Takes the text after the last break. A final newline adds no empty line: "a\n" gives one.
    if (static_cast<int>(lines.size()) < maxLines && (i > begin || lines.empty())) lines.push_back({begin, i});
    return lines;
}

// Runs before a new text is stored. A texture pointer kept from an earlier frame may be gone
// afterwards, so callers should ask again each frame.
void DropUnused() {
    auto& texts = State().texts;
    if (texts.size() < maxCachedTexts) return;
    for (auto it = texts.begin(); it != texts.end();) {
        // A text queued this frame may still be drawn.
        if (it->second.lastFrame < Time::frameCount) it = texts.erase(it);
        else ++it;
    }
}

}  // namespace

bool Fonts::ContainsCjk(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F))
            return true;
    }
    return false;
}

// The cache owns the texture; the caller must not delete it.
const Texture2D* Fonts::RenderText(std::string_view utf8, int pixelSize, int wrapWidth) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    FontState& s = State();
    // Negative wrap widths become 0 and so share the unwrapped text's entry.
    const std::tuple<std::string, int, int> key{std::string(utf8), pixelSize, std::max(0, wrapWidth)};
    if (auto it = s.texts.find(key); it != s.texts.end()) {
        it->second.lastFrame = Time::frameCount;
        return it->second.texture.get();
    }
    TTF_Font* font = FontFor(utf8, pixelSize);
    if (!font) return nullptr;
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    // The line limit keeps the height within the texture: a line skip of 20 allows 204 lines, 4080
    // pixels.
    const std::vector<Line> lines = LayOut(font, utf8, std::max(0, wrapWidth), maxTextureSide / lineSkip);
    std::vector<SDL_Surface*> drawn;
    int width = 0;
    for (const Line& line : lines) {
        SDL_Surface* rgba = nullptr;
        if (line.end > line.begin) {
            const std::string part(utf8.substr(line.begin, line.end - line.begin));
            if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, part.c_str(), SDL_Color{255, 255, 255, 255})) {
                rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(rendered);
            } else {
                Log::Warning("Fonts: cannot draw '" + part + "': " + TTF_GetError());
            }
        }
        if (rgba) width = std::max(width, std::min(rgba->w, maxTextureSide));
        // A blank or failed line keeps its place as null, since the index in `drawn` decides its
        // rows.
        drawn.push_back(rgba);
    }
    const int height = static_cast<int>(lines.size()) * lineSkip;
    if (width == 0) {
        for (SDL_Surface* line : drawn) SDL_FreeSurface(line);
        return nullptr;
    }
    // Rows go bottom up, so the first line takes the top rows.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SDL_Surface* rgba = drawn[k];
        if (!rgba) continue;
        const auto copyBytes = static_cast<std::size_t>(std::min(rgba->w, width)) * 4;
        SDL_LockSurface(rgba);
        // Rows beyond the line skip are cut so that a line cannot overwrite its neighbour.
        for (int row = 0; row < std::min(rgba->h, lineSkip); ++row) {
            // With two lines of 20 rows, the second line's first row has y = 20 and lands in
            // buffer row 40 - 1 - 20 = 19.
            const int y = static_cast<int>(k) * lineSkip + row;
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) +
                              static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
            std::copy_n(
                src, copyBytes,
                pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * rowBytes));
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    const std::string text(utf8.substr(0, std::min<std::size_t>(utf8.size(), 64)));
    auto texture = std::make_unique<Texture2D>();
    texture->SetRawData(width, height, std::move(pixels));
    texture->SetName(text);
    DropUnused();
    CachedText& entry = s.texts[key];
    entry.texture = std::move(texture);
    entry.lastFrame = Time::frameCount;
    return entry.texture.get();
}

Vector2 Fonts::MeasureText(std::string_view utf8, int pixelSize) {
    const Texture2D* t = RenderText(utf8, pixelSize);
    return t ? Vector2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vector2{};
}

// The empty text holds no CJK, so this is the height of the Latin font; 0 when that is
// unavailable.
int Fonts::LineHeight(int pixelSize) {
    TTF_Font* font = FontFor("", pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

void Fonts::Reset() { State().Close(); }

}  // namespace dh
