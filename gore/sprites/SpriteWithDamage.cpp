/*
 * Makes damaged copies of sprites and textures ahead of time and swaps one for another as damages
 * are added. Create clones the current image, lets a callback draw the damage, then does the same
 * to each cached copy of that source and group, so that combinations exist before they are needed.
 * `sprites` records what each copy was made from and which damages it holds, while `owned` keeps
 * the copies alive. GetCreated walks those records to find the copy with one damage more, and
 * SlideOnEdge and the overlays serve the drawing callbacks.
 */
#include "gore/sprites/SpriteWithDamage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gore/sprites/DecalStamp.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace dh {

bool SpriteWithDamage::generateMipMaps = true;
std::vector<ObjectDamage> SpriteWithDamage::sprites;
int SpriteWithDamage::numCopySprite = 1;
std::vector<std::unique_ptr<Object>> SpriteWithDamage::owned;

struct SpriteWithDamage::Copy {
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;  // null for a texture copy

    // This is the object a cache record refers to: the sprite if there is one, else the bare
    // texture.
    Object* Created() const { return sprite ? static_cast<Object*>(sprite.get()) : texture.get(); }
};

namespace {

std::unique_ptr<Texture2D> CopyTexture(const Texture2D& source) {
    auto copy = source.Clone();
    // The flag is read when the copy is made, so changing it affects later copies only.
    copy->SetMipMapped(SpriteWithDamage::generateMipMaps);
    return copy;
}

}  // namespace

SpriteWithDamage::Copy SpriteWithDamage::MakeSpriteCopy(const Sprite& source) {
    Copy copy;
    const Texture2D* texture = source.GetTexture();
    // An empty Copy tells the caller that nothing could be made; callers test `texture` for this.
    if (!texture) return copy;
    copy.texture = CopyTexture(*texture);
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const Vector2 pivot = source.Pivot();
    // Sprite takes its pivot as a fraction while Pivot() gives pixels: 32 on a texture 128 wide
    // becomes 0.25. A side of zero length falls back to the middle.
    const Vector2 pivotNormalized{size.x > 0 ? pivot.x / size.x : 0.5f, size.y > 0 ? pivot.y / size.y : 0.5f};
    // The sprite keeps a raw pointer to the cloned texture, so the two must be kept together.
    // Moving the unique_ptrs later does not change that address.
    copy.sprite = std::make_unique<Sprite>(copy.texture.get(), pivotNormalized, source.PixelsPerUnit());
    copy.sprite->border = source.border;
    // The running number keeps names apart, as in "1.Head" and "2.Head"; copying a copy puts
    // another number in front.
    const std::string name = std::to_string(numCopySprite) + "." + source.Name();
    ++numCopySprite;
    copy.texture->SetName(name);
    copy.sprite->SetName(name);
    return copy;
}

// The copy is owned here but gets no cache record, so lookups treat it as an original and it does
// not count towards maxSprites.
Sprite* SpriteWithDamage::CopySprite(const Sprite& source) {
    Copy copy = MakeSpriteCopy(source);
    Sprite* result = copy.sprite.get();
    if (copy.texture) owned.push_back(std::move(copy.texture));
    if (copy.sprite) owned.push_back(std::move(copy.sprite));
    return result;
}

bool SpriteWithDamage::Adopt(const ObjectDamage& damage, Copy copy) {
    // The record must be accepted before ownership is taken. When the cache is full, `copy` is
    // destroyed on return and no record points to it.
    if (!AddDamage(damage)) return false;
    if (copy.texture) owned.push_back(std::move(copy.texture));
    if (copy.sprite) owned.push_back(std::move(copy.sprite));
    return true;
}

bool SpriteWithDamage::CreateCopies(Object* current, Object* source, std::string_view group, std::string_view id,
                                    const Method& createDamages, Vector2 position, Copy (*makeCopy)(Object&)) {
    if (!current || !source) return false;
    for (const ObjectDamage& entry : sprites)
        if (entry.IsCreated(current, id, group)) return false;
    Copy first = makeCopy(*current);
    if (!first.texture) return false;
    if (createDamages) createDamages(*first.texture, position);
    // Taken before the move below, which leaves `first` empty.
    Object* created = first.Created();
    Adopt(ObjectDamage(source, created, group, id), std::move(first));

    const std::size_t n = sprites.size();
    // The bound is fixed before the loop, so copies added inside it are not visited, and the last
    // record, normally the one just added, is left out. With A, B and C added in turn to one
    // source, C yields {C}, {A,C}, {B,C} and {A,B,C}, seven copies in all. The number about
    // doubles with each damage in a group.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ObjectDamage entry = sprites[i];  // the cache grows below
        // Records of this source hold the same kind of object as the source, which the casts
        // inside `makeCopy` depend on.
        if (entry.group != group || entry.source.Get() != source || entry.CheckID(id)) continue;
        Object* entryCopy = entry.created.Get();
        if (!entryCopy) continue;
        Copy next = makeCopy(*entryCopy);
        if (!next.texture) continue;
        if (createDamages) createDamages(*next.texture, position);
        Object* nextCreated = next.Created();
        Adopt(ObjectDamage(source, nextCreated, group, id, entry.listID), std::move(next));
    }
    return true;
}

bool SpriteWithDamage::Create(Sprite* current, std::string_view group, std::string_view id, const Method& createDamages,
                              Vector2 position) {
    if (current && !current->GetTexture()) {
        Log::Warning("SpriteWithDamage: у спрайта " + current->Name() + " нет текстуры");
        return false;
    }
    // Must stay without captures, as only then does a lambda convert to the plain function pointer
    // CreateCopies takes.
    const auto copySprite = [](Object& o) { return MakeSpriteCopy(static_cast<const Sprite&>(o)); };
    // A null `current` gets past the texture test and is refused in CreateCopies.
    return CreateCopies(current, GetSourceSprite(current), group, id, createDamages, position, copySprite);
}

bool SpriteWithDamage::Create(Sprite* source, std::string_view id, const Method& createDamages, Vector2 position) {
    return Create(source, "", id, createDamages, position);
}

bool SpriteWithDamage::Create(Texture2D* current, std::string_view group, std::string_view id,
                              const Method& createDamages, Vector2 position) {
    const auto copyTexture = [](Object& o) {
        Copy copy;
        const auto& texture = static_cast<const Texture2D&>(o);
        copy.texture = CopyTexture(texture);
        copy.texture->SetName("d." + texture.Name());
        return copy;
    };
    // An original texture is its own source, as an original sprite is.
    Texture2D* source = GetSourceTexture(current);
    if (!source) source = current;
    return CreateCopies(current, source, group, id, createDamages, position, copyTexture);
}

Object* SpriteWithDamage::GetCreated(Object* current, std::string_view idNext, std::string_view group) {
    if (!current) return nullptr;
    for (const ObjectDamage& entry : sprites) {
        // `current` is itself a damaged copy: showing {A} with B next, the search is for a record
        // of the same source holding A and B. If there is none, the current image stays.
        if (entry.group == group && entry.created.Get() == current) {
            if (entry.CheckID(idNext)) return current;
            const Object* source = entry.source.Get();
            for (const ObjectDamage& candidate : sprites)
                if (candidate.IsCopy(source, entry.listID, idNext, group)) return candidate.created.Get();
            return current;
        }
        // Otherwise `current` may be an original, for which the copy holding just this one damage
        // is wanted.
        if (entry.IsCopy(current, idNext, group)) return entry.created.Get();
    }
    return current;
}

Sprite* SpriteWithDamage::GetSprite(Sprite* sprite, std::string_view idNext, std::string_view group) {
    Sprite* found = dynamic_cast<Sprite*>(GetCreated(sprite, idNext, group));
    // The fallback covers a result of the wrong kind, so a valid sprite is never exchanged for
    // null.
    return found ? found : sprite;
}

Texture2D* SpriteWithDamage::GetTexture(Texture2D* texture, std::string_view idNext, std::string_view group) {
    Texture2D* found = dynamic_cast<Texture2D*>(GetCreated(texture, idNext, group));
    return found ? found : texture;
}

Sprite* SpriteWithDamage::GetSourceSprite(Sprite* sprite) {
    if (!sprite) return nullptr;
    for (const ObjectDamage& entry : sprites)
        if (entry.created.Get() == sprite) return entry.sourceSprite();
    // A sprite without a record counts as its own source, whereas GetSourceTexture returns null in
    // that case.
    return sprite;
}

Texture2D* SpriteWithDamage::GetSourceTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    for (const ObjectDamage& entry : sprites)
        if (entry.created.Get() == texture) return entry.sourceTexture();
    return nullptr;
}

const ObjectDamage* SpriteWithDamage::GetDamage(const Object* object) {
    if (!object) return nullptr;
    for (const ObjectDamage& entry : sprites)
        if (entry.created.Get() == object) return &entry;
    return nullptr;
}

bool SpriteWithDamage::AddDamage(const ObjectDamage& damage) {
    if (static_cast<int>(sprites.size()) >= maxSprites) {
        Log::Warning("SpriteWithDamage: Превышение кол-ва спрайтов;\n Кол-во спрайтов должно быть меньше " +
                     std::to_string(maxSprites));
        return false;
    }
    sprites.push_back(damage);
    return true;
}

Vector2 SpriteWithDamage::PositionToPixels(Vector2 position, const Sprite& sprite) {
    const float ppu = sprite.PixelsPerUnit();
    const Vector2 pivot = sprite.Pivot();
    // The result counts y from the top: with height 64, 100 pixels per unit and pivot 32, a y of
    // 0.1 gives 64 - 42 = 22.
    return {position.x * ppu + pivot.x, sprite.RectSize().y - (position.y * ppu + pivot.y)};
}

void SpriteWithDamage::AddBlood(Texture2D& texture, const Texture2D& decal, float centerX, float centerY,
                                float rotate) {
    AddDecal(texture, decal, OverlayBlood, centerX, centerY, rotate, 1.0f, 1.0f);
}

void SpriteWithDamage::AddHoleTexture(Texture2D& texture, const Texture2D& hole, float centerX, float centerY,
                                      float rotate, float scaleX, float scaleY) {
    AddDecal(texture, hole, OverlayHole, centerX, centerY, rotate, scaleX, scaleY);
}

void SpriteWithDamage::AddDecal(Texture2D& texture, const Texture2D& decal, MethodOverlayColor overlay, float cx,
                                float cy, float rotate, float sx, float sy) {
    DecalStamp::Stamp(texture, decal, overlay, cx, cy, rotate, sx, sy);
}

Color SpriteWithDamage::OverlayBlood(Color tex, Color decal) {
    // Decal alpha sets how much blood covers the colour. The texture's own alpha is kept, so blood
    // does not show outside the drawn shape.
    return {Mathf::Lerp(tex.r, decal.r, decal.a), Mathf::Lerp(tex.g, decal.g, decal.a),
            Mathf::Lerp(tex.b, decal.b, decal.a), tex.a};
}

// The decal's red channel is the mask: 1 leaves the pixel, 0 cuts it out. Overlapping holes
// multiply, so 0.5 twice leaves 0.25 of the alpha.
Color SpriteWithDamage::OverlayHole(Color tex, Color decal) { return {tex.r, tex.g, tex.b, tex.a * decal.r}; }

// White leaves the colour as it was and black turns it black; the decal's alpha plays no part.
Color SpriteWithDamage::OverlayMultiply(Color tex, Color decal) {
    return {tex.r * decal.r, tex.g * decal.g, tex.b * decal.b, tex.a};
}

Vector2 SpriteWithDamage::SlideOnEdge(Vector2 position, const Texture2D& texture, float step) {
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    Vector2 result = position;
    // A step too small to get anywhere, or a point far outside, leaves the point as it is.
    if (!(step >= 1e-3f) || !std::isfinite(step) || !std::isfinite(position.x) || !std::isfinite(position.y))
        return result;
    if (position.x < -1.0f || position.x > w + 1.0f || position.y < -1.0f || position.y > h + 1.0f) return result;
    const float px = static_cast<float>(Mathf::RoundToInt(position.x));
    const float py = static_cast<float>(Mathf::RoundToInt(position.y));
    // The angle points from the position to the centre, and the walk subtracts it, so it goes
    // outwards. From the exact centre atan2 gives 0 and the walk goes left.
    const float phi = std::atan2(h * 0.5f - position.y, w * 0.5f - position.x);
    const float c = std::cos(phi);
    const float s = std::sin(phi);
    if (!(px >= 1.0f && px < w)) return result;
    float x = px, y = py;
    // Each step moves `step` along a unit direction, so the walk leaves the texture
    // within this many steps.
    const int maxSteps = static_cast<int>((w + h) / step) + 2;
    for (int k = 0; k < maxSteps && y > 0.0f && y < h; ++k) {
        x -= c * step;
        y -= s * step;
        // Reads past the edge clamp to it; the clamp here only keeps the rounding finite.
        const int rx = Mathf::RoundToInt(std::clamp(x, -2.0f, w + 2.0f));
        const int ry = Mathf::RoundToInt(std::clamp(y, -2.0f, h + 2.0f));
        // The last pixel with any alpha wins, so gaps are crossed. From (48, 32) on a 64 by 64
        // texture with step 3 the walk reads x 51, 54, 57 and so on; if the shape ends at 58, the
        // result is (57, 32).
        if (texture.GetPixel(rx, ry).a != 0.0f) result = {static_cast<float>(rx), static_cast<float>(ry)};
        if (!(x > 0.0f && x < w)) break;
    }
    return result;
}

void SpriteWithDamage::Reset() {
    // Records go before the objects they refer to. Sprites and textures handed out earlier are
    // destroyed here and must no longer be used.
    sprites.clear();
    owned.clear();
    numCopySprite = 1;
    generateMipMaps = true;
}

}  // namespace dh
