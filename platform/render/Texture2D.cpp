/*
 * Holds an RGBA8 image in CPU memory and converts between its bytes, float colours and PNG files.
 * Pixel (x, y) starts at byte (y * width + x) * 4, which relies on the buffer holding exactly
 * width * height * 4 bytes; code that changes the size must replace the buffer with it. The
 * setters here leave the revision alone, so a batch of edits needs just one Apply() at its end.
 * Loading and saving both reverse the row order.
 */
#include "platform/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GraphicsDevice.h"

namespace dh {
namespace {

// Clamping first makes values outside 0..1 saturate instead of wrapping round in the cast.
// Rounding to nearest turns 0.5 into 128 (from 127.5) and lets a byte survive the trip through
// ToFloat() and back.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float ToFloat(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

// Needs a size above zero, which GetPixel() checks first. C++'s % keeps the sign of the dividend,
// hence the added size: for i = -1 and size 4, -1 + 4 gives 3, the last index. Clamp mode would
// give 0.
int WrapIndex(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) return ((i % size) + size) % size;
    return std::clamp(i, 0, size - 1);
}

}  // namespace

// A negative size becomes 0. The buffer is sized from the clamped members, not the parameters, so
// `width` and `height` must stay declared before `pixels`. The image starts as transparent black.
Texture2D::Texture2D(int w, int h, bool mips)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      mipChain(mips),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Texture2D::~Texture2D() { GraphicsDevice::ReleaseTexture(*this); }

Color Texture2D::GetPixel(int x, int y) const {
    if (width == 0 || height == 0) return Color::Clear();
    x = WrapIndex(x, width, wrapMode);
    y = WrapIndex(y, height, wrapMode);
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), ToFloat(p[3])};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out(pixels.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {ToFloat(pixels[i * 4]), ToFloat(pixels[i * 4 + 1]), ToFloat(pixels[i * 4 + 2]),
                  ToFloat(pixels[i * 4 + 3])};
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // A mismatch is rejected before any write, so the old image stays whole.
    if (colors.size() * 4 != pixels.size()) {
        Log::Warning("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                     std::to_string(width) + "x" + std::to_string(height) + " texture '" + name + "'");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        pixels[i * 4] = ToByte(colors[i].r);
        pixels[i * 4 + 1] = ToByte(colors[i].g);
        pixels[i * 4 + 2] = ToByte(colors[i].b);
        pixels[i * 4 + 3] = ToByte(colors[i].a);
    }
}

void Texture2D::SetRawData(int newWidth, int newHeight, std::vector<std::uint8_t> rgba) {
    // The sign is tested before the casts because the unsigned product can look valid: -1 by -1
    // wraps round to 1 and would accept four bytes.
    if (newWidth < 0 || newHeight < 0 ||
        rgba.size() != static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4) {
        Log::Warning("Texture2D.SetRawData: wrong byte count for '" + name + "'");
        return;
    }
    width = newWidth;
    height = newHeight;
    pixels = std::move(rgba);
}

std::unique_ptr<Texture2D> Texture2D::Clone() const {
    // The GPU handle, atlas entry and revision are not copied. The clone starts with no GPU
    // texture and is uploaded on its own, so later edits to either image leave the other alone.
    auto copy = std::make_unique<Texture2D>();
    copy->width = width;
    copy->height = height;
    copy->pixels = pixels;
    copy->mipChain = mipChain;
    copy->wrapMode = wrapMode;
    copy->filterMode = filterMode;
    copy->anisoLevel = anisoLevel;
    copy->name = name;
    return copy;
}

std::unique_ptr<Texture2D> Texture2D::LoadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Texture2D: cannot read '" + file + "': " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is the layout
    // of `pixels`. The conversion makes a new surface, so the loaded one is freed whether or not
    // it succeeds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture2D: cannot convert '" + file + "': " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // The file's first row is the top one; ours is the bottom one.
    for (int row = 0; row < rgba->h; ++row) {
        // Surface rows lie `pitch` bytes apart, which can exceed the pixel bytes, while ours are
        // packed tightly; hence a copy per row. In a three-row image, row 0 goes to row 2.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
        std::copy_n(src, rowBytes,
                    texture->pixels.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rgba->h - 1 - row) * rowBytes));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

bool Texture2D::SavePng(const std::string& file, bool alpha) const {
    if (width == 0 || height == 0) {
        Log::Error("Texture2D: cannot write the empty texture '" + name + "' to '" + file + "'");
        return false;
    }
    const int channels = alpha ? 4 : 3;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, channels * 8,
                                                          alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Error(std::string("Texture2D: ") + SDL_GetError());
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    SDL_LockSurface(surface);
    for (int row = 0; row < height; ++row) {
        // Steps by `pitch` because SDL may pad rows: three RGB pixels fill 9 bytes, but the next
        // row can start later.
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch);
        const auto src = pixels.begin() +
                         static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * rowBytes);
        if (alpha) {
            std::copy_n(src, rowBytes, dst);
        } else {
            // Skips each fourth byte, the alpha: pixel 2 is read from byte 8 and written to byte
            // 6.
            for (int x = 0; x < width; ++x) std::copy_n(src + x * 4, 3, dst + x * 3);
        }
    }
    SDL_UnlockSurface(surface);
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log::Error("Texture2D: cannot write '" + file + "': " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::unique_ptr<Object> Texture2D::LoadAsset(const std::string& assetName, const std::string& path) {
    auto texture = LoadPng(path + ".png");
    if (!texture) return nullptr;
    // The name keeps just the part after the last slash, so "a/b" becomes "b"; without a slash it
    // is used whole.
    const auto slash = assetName.find_last_of('/');
    texture->name = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    return texture;
}

}  // namespace dh
