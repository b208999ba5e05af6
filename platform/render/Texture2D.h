#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace dh {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// A texture whose pixels live on the CPU, readable and writable at any time. Changes
// reach the GPU when Apply() has been called, at the next draw that uses it.
// Pixel (0, 0) is the lower left corner; rows are stored bottom to top.
class Texture2D : public Object {
public:
    Texture2D() = default;
    Texture2D(int width, int height, bool mipChain = false);
    ~Texture2D() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    int Width() const { return width; }
    int Height() const { return height; }
    // Outside the texture, reads clamp or wrap by the wrap mode; writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom, width * height entries.
    std::vector<Color> GetPixels() const;
    // Ignored (with a warning) unless it holds exactly width * height colours.
    void SetPixels(const std::vector<Color>& colors);

    // RGBA8, 4 bytes per pixel, rows bottom to top.
    std::span<const std::uint8_t> RawData() const { return pixels; }
    std::span<std::uint8_t> MutableRawData() { return pixels; }
    // Replaces size and pixels at once; `rgba` must hold width * height * 4 bytes.
    void SetRawData(int newWidth, int newHeight, std::vector<std::uint8_t> rgba);

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    bool MipMapped() const { return mipChain; }
    void SetMipMapped(bool value) { mipChain = value; }

    // Marks the pixels for upload at the next draw.
    void Apply() { ++revision; }
    // Increases with every Apply(); the GPU copy is refreshed when it differs.
    std::uint64_t Revision() const { return revision; }

    // A new texture with the same size, pixels, wrap, filter and mip settings.
    std::unique_ptr<Texture2D> Clone() const;

    // PNG through SDL2_image; null (with the reason logged) when the file cannot be read.
    static std::unique_ptr<Texture2D> LoadPng(const std::string& file);
    // Without `alpha` the file holds 24-bit RGB and the texture's alpha is dropped.
    bool SavePng(const std::string& file, bool alpha = true) const;

    // The asset store's loader for "textures/NAME" (assets/textures/NAME.png).
    static std::unique_ptr<Object> LoadAsset(const std::string& assetName, const std::string& path);

private:
    friend class GraphicsDevice;
    friend class TextureAtlas;
    // Its place in the device's atlas: -1 when not packed; valid for that device only.
    struct AtlasEntry {
        int slot = -1;
        std::uint64_t revision = 0;
        unsigned generation = 0;
    };
    mutable AtlasEntry atlas;
    // GPU copy, owned by the graphics device; 0 until first drawn.
    mutable unsigned gpuTexture = 0;
    mutable std::uint64_t gpuRevision = 0;
    // Which device made gpuTexture; a texture from an earlier context is uploaded anew.
    mutable unsigned gpuGeneration = 0;
    std::string name;
    int width = 0;
    int height = 0;
    bool mipChain = false;
    std::uint64_t revision = 1;
    std::vector<std::uint8_t> pixels;
};

}  // namespace dh
