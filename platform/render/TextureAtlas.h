#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Texture2D.h"

namespace dh {

// Where a texture sits in the atlas: the GL texture of its page and the uv rectangle
// that covers exactly the texture's own pixels.
struct AtlasPlace {
    unsigned page = 0;
    float u0 = 0, v0 = 0, du = 1, dv = 1;
};

// The GPU copies of small textures packed into shared pages, so that sprites of many
// textures draw in one call. The textures keep their own pixels on the CPU (gore copies
// and stamps them); a page holds each one with a one-pixel border of its edge pixels, so
// filtering at the edges reads what a lone clamped texture would. Pages have no mip
// levels: a mipmapped texture is drawn from its page only where it is not shrunk, which
// the device decides per quad. Repeating textures, large ones, and any once the pages are
// full, are left to be drawn alone. Needs a current GL context.
class TextureAtlas {
public:
    explicit TextureAtlas(int maxTextureSize);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads the texture into its place when its pixels changed; false when it cannot
    // be packed and must be drawn as a texture of its own.
    bool Place(const Texture2D& texture, unsigned generation, AtlasPlace& place);
    // Frees a destroyed texture's place for another.
    void Release(int slot);

    static bool Packable(const Texture2D& texture);

private:
    struct Page {
        unsigned id = 0;
        bool point = false;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    struct Slot {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;  // the area taken, border included
        bool used = false;
    };

    int Allocate(int w, int h, bool point);
    int AllocateOnPage(int page, int w, int h);
    int AddPage(bool point);
    void Upload(const Texture2D& texture, const Slot& slot);

    int pageSize;
    std::vector<Page> pages;
    std::vector<Slot> slots;
    std::vector<std::uint8_t> scratch;
};

}  // namespace dh
