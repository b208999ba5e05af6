#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dh {
namespace {

// Text textures kept before unused ones are dropped.
constexpr std::size_t maxCachedTexts = 256;

struct CachedText {
    std::unique_ptr<Texture2D> texture;
    int lastFrame = 0;
};

struct FontState {
    bool ttfReady = false;
    std::map<std::string, std::string> files;  // family -> file ("" when not found)
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, CachedText> texts;

    ~FontState() { Close(); }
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

const std::string& FileOf(const std::string& family) {
    FontState& s = State();
    if (auto it = s.files.find(family); it != s.files.end()) return it->second;
    std::string file;
    if (FcInit()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* path = nullptr;
            FcChar8* matchedFamily = nullptr;
            // fontconfig always offers something; only the family asked for will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
                FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (file.empty()) Log::Error("Fonts: font '" + family + "' not found; its texts are not drawn");
    return s.files[family] = file;
}

TTF_Font* FontFor(std::string_view utf8, int pixelSize) {
    FontState& s = State();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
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
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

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

const Texture2D* Fonts::RenderText(std::string_view utf8, int pixelSize, int wrapWidth) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    FontState& s = State();
    const std::tuple<std::string, int, int> key{std::string(utf8), pixelSize, std::max(0, wrapWidth)};
    if (auto it = s.texts.find(key); it != s.texts.end()) {
        it->second.lastFrame = Time::frameCount;
        return it->second.texture.get();
    }
    TTF_Font* font = FontFor(utf8, pixelSize);
    if (!font) return nullptr;
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) {
        Log::Warning("Fonts: cannot draw '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
        std::copy_n(src, rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rgba->h - 1 - row) * rowBytes));
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_unique<Texture2D>();
    texture->SetRawData(rgba->w, rgba->h, std::move(pixels));
    texture->SetName(text);
    SDL_FreeSurface(rgba);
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

int Fonts::LineHeight(int pixelSize) {
    TTF_Font* font = FontFor("", pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

void Fonts::Reset() { State().Close(); }

}  // namespace dh
