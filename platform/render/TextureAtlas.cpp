/*
 * Packs small clamped textures into shared GL pages and tells the caller which page and uv
 * rectangle to draw from. Place drives it: the place a texture holds is remembered on the texture
 * itself, checked against its present size and filter, allocated anew if needed, refilled when the
 * revision differs, then turned into uvs. Slots are marked free but not erased, so a slot index
 * keeps its meaning as long as the atlas lives.
 */
#include "platform/render/TextureAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace dh {
namespace {

// Added on each side, so a 512 pixel texture takes 514; a 2048 page then holds three such places
// across, 1542 pixels, since a fourth would need 2056.
constexpr int atlasBorder = 1;
constexpr int atlasLargestSide = 512;
constexpr int atlasPageSide = 2048;
// Pages per filter kind before textures are left to be drawn alone.
constexpr int atlasMaxPages = 6;

}  // namespace

TextureAtlas::TextureAtlas(int maxTextureSize) : pageSize(std::min(atlasPageSide, maxTextureSize)) {}

TextureAtlas::~TextureAtlas() {
    for (const Page& p : pages)
        if (p.id) glDeleteTextures(1, &p.id);
}

bool TextureAtlas::Packable(const Texture2D& t) {
    return t.wrapMode == TextureWrapMode::Clamp && t.Width() > 0 && t.Height() > 0 && t.Width() <= atlasLargestSide &&
           t.Height() <= atlasLargestSide;
}

int TextureAtlas::AddPage(bool point) {
    // Filtering is a setting of the whole GL texture, so point and linear textures get separate
    // pages, and the limit counts each kind apart.
    const int kind = static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [&](const Page& p) { return p.point == point; }));
    if (kind >= atlasMaxPages) return -1;
    Page page;
    page.point = point;
    glGenTextures(1, &page.id);
    glBindTexture(GL_TEXTURE_2D, page.id);
    const GLint filter = point ? GL_NEAREST : GL_LINEAR;
    // GL's default minifying filter expects mip levels, and a page with level 0 alone would count
    // as incomplete and not sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pageSize, pageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    pages.push_back(page);
    return static_cast<int>(pages.size()) - 1;
}

// Shelves: a row of places as high as its tallest, a new row when one is full.
int TextureAtlas::AllocateOnPage(int pageIndex, int w, int h) {
    Page& p = pages[static_cast<std::size_t>(pageIndex)];
    // A full row is closed by moving down by its tallest place: with the cursor at 1542 in a 2048
    // page, a width of 514 starts a new row.
    if (p.cursorX + w > pageSize) {
        p.shelfY += p.shelfHeight;
        p.shelfHeight = 0;
        p.cursorX = 0;
    }
    if (p.shelfY + h > pageSize || w > pageSize) return -1;
    Slot slot{pageIndex, p.cursorX, p.shelfY, w, h, true};
    p.cursorX += w;
    // The open row may still grow taller, because nothing is placed below it until it is closed.
    p.shelfHeight = std::max(p.shelfHeight, h);
    slots.push_back(slot);
    return static_cast<int>(slots.size()) - 1;
}

int TextureAtlas::Allocate(int w, int h, bool point) {
    // A freed place of the same size first: damaged copies come and go in the sizes of
    // the parts they copy.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (!s.used && s.w == w && s.h == h && pages[static_cast<std::size_t>(s.page)].point == point) {
            s.used = true;
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].point == point)
            if (const int slot = AllocateOnPage(static_cast<int>(i), w, h); slot >= 0) return slot;
    const int page = AddPage(point);
    return page >= 0 ? AllocateOnPage(page, w, h) : -1;
}

void TextureAtlas::Release(int slot) {
    if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[static_cast<std::size_t>(slot)].used = false;
}

// The texture with each edge row and column repeated once around it.
void TextureAtlas::Upload(const Texture2D& texture, const Slot& slot) {
    const int w = texture.Width(), h = texture.Height();
    const auto source = texture.RawData();
    scratch.resize(static_cast<std::size_t>(slot.w) * static_cast<std::size_t>(slot.h) * 4);
    for (int y = 0; y < slot.h; ++y) {
        // Clamping repeats the edge rows: a texture 4 high fills 6 rows from source rows 0, 0, 1,
        // 2, 3, 3.
        const int sy = std::clamp(y - atlasBorder, 0, h - 1);
        for (int x = 0; x < slot.w; ++x) {
            const int sx = std::clamp(x - atlasBorder, 0, w - 1);
            const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) +
                                      static_cast<std::size_t>(sx)) *
                                     4;
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        scratch.begin() + static_cast<std::ptrdiff_t>((y * slot.w + x) * 4));
        }
    }
    glBindTexture(GL_TEXTURE_2D, pages[static_cast<std::size_t>(slot.page)].id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, slot.w, slot.h, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
}

bool TextureAtlas::Place(const Texture2D& texture, unsigned generation, AtlasPlace& place) {
    Texture2D::AtlasEntry& entry = texture.atlas;
    // An index kept from another generation is dropped without Release, since the same number here
    // could be another texture's place.
    if (entry.generation != generation) entry = {-1, 0, generation};
    if (!Packable(texture)) {
        Release(entry.slot);
        entry.slot = -1;
        return false;
    }
    const int w = texture.Width() + 2 * atlasBorder, h = texture.Height() + 2 * atlasBorder;
    const bool point = texture.filterMode == FilterMode::Point;
    if (entry.slot >= 0) {
        const Slot& s = slots[static_cast<std::size_t>(entry.slot)];
        if (s.w != w || s.h != h || pages[static_cast<std::size_t>(s.page)].point != point) {
            Release(entry.slot);
            entry.slot = -1;
        }
    }
    if (entry.slot < 0) {
        entry.slot = Allocate(w, h, point);
        // Zero differs from any non-zero revision, so the check below fills the new place.
        entry.revision = 0;
        // The entry stays at -1, so a later call tries again and may find a freed place.
        if (entry.slot < 0) return false;
    }
    // Taken after Allocate, which may grow the vector and leave earlier references dangling.
    const Slot& s = slots[static_cast<std::size_t>(entry.slot)];
    if (entry.revision != texture.Revision()) {
        Upload(texture, s);
        entry.revision = texture.Revision();
    }
    const auto side = static_cast<float>(pageSize);
    place.page = pages[static_cast<std::size_t>(s.page)].id;
    place.u0 = static_cast<float>(s.x + atlasBorder) / side;
    place.v0 = static_cast<float>(s.y + atlasBorder) / side;
    place.du = static_cast<float>(texture.Width()) / side;
    place.dv = static_cast<float>(texture.Height()) / side;
    return true;
}

}  // namespace dh
