#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "gore/sprites/ObjectDamage.h"
#include "platform/core/Color.h"
#include "platform/core/Vector.h"

namespace dh {

class Object;
class Sprite;
class Texture2D;

// The one cache of damaged sprite and texture copies. Copies are prepared while a level
// loads (every damage and every combination of damages of one group) and only looked up
// when a body is hit. The cache owns the copies; it never frees them during a run.
class SpriteWithDamage {
public:
    // Draws one damage onto a texture at a pixel position.
    using Method = std::function<void(Texture2D& texture, Vector2 positionOfPixels)>;
    // Blends one decal pixel into one texture pixel.
    using MethodOverlayColor = Color (*)(Color colorTex, Color colorDecal);

    static constexpr int maxSprites = 512;
    static bool generateMipMaps;
    static std::vector<ObjectDamage> sprites;
    static int numCopySprite;

    // Prepares the copy of `current` with damage `id` and, for every copy of the same
    // source and group without `id`, the copy with `id` added. False when `id` is
    // prepared already (or nothing could be copied).
    static bool Create(Sprite* current, std::string_view group, std::string_view id, const Method& createDamages,
                       Vector2 position);
    static bool Create(Sprite* source, std::string_view id, const Method& createDamages, Vector2 position);
    static bool Create(Texture2D* current, std::string_view group, std::string_view id, const Method& createDamages,
                       Vector2 position);

    // The prepared copy carrying every damage of the given one plus `idNext`, else the
    // given one itself.
    static Sprite* GetSprite(Sprite* sprite, std::string_view idNext, std::string_view group);
    static Texture2D* GetTexture(Texture2D* texture, std::string_view idNext, std::string_view group);
    static Object* GetCreated(Object* current, std::string_view idNext, std::string_view group);

    // The undamaged sprite a copy was made from, or the sprite itself.
    static Sprite* GetSourceSprite(Sprite* sprite);
    // The undamaged texture a copy was made from, or null when it is not a copy.
    static Texture2D* GetSourceTexture(Texture2D* texture);
    static const ObjectDamage* GetDamage(const Object* object);

    // Appends an entry; a full cache drops it with a warning and returns false.
    static bool AddDamage(const ObjectDamage& damage);

    // A copy of the sprite over its own copy of the texture; null when the sprite has no
    // texture. The cache owns both.
    static Sprite* CopySprite(const Sprite& source);

    // Sprite-local units to pixels, rows counted down from the top edge.
    static Vector2 PositionToPixels(Vector2 position, const Sprite& sprite);

    static void AddBlood(Texture2D& texture, const Texture2D& decal, float centerX, float centerY, float rotate);
    static void AddHoleTexture(Texture2D& texture, const Texture2D& hole, float centerX, float centerY, float rotate,
                               float scaleX = 1.0f, float scaleY = 1.0f);
    // Stamps `decal` centred on (centerX, centerY), rows counted down from the top, turned
    // by `rotate` degrees and scaled. Pixels outside the texture are never touched.
    static void AddDecal(Texture2D& texture, const Texture2D& decal, MethodOverlayColor overlay, float centerX,
                         float centerY, float rotate, float scaleX, float scaleY);

    // The blends stamps use; AddDecal blends these three on bytes, any other per pixel in floats.
    static Color OverlayBlood(Color tex, Color decal);
    static Color OverlayHole(Color tex, Color decal);
    static Color OverlayMultiply(Color tex, Color decal);

    // Moves a pixel position outward from the texture's centre to the outermost opaque
    // pixel on that line.
    static Vector2 SlideOnEdge(Vector2 position, const Texture2D& texture, float stepSlide);

    // Empties the cache and frees the copies.
    static void Reset();

private:
    struct Copy;
    static Copy MakeSpriteCopy(const Sprite& source);
    static bool CreateCopies(Object* current, Object* source, std::string_view group, std::string_view id,
                             const Method& createDamages, Vector2 position, Copy (*makeCopy)(Object&));
    static bool Adopt(const ObjectDamage& damage, Copy copy);

    static std::vector<std::unique_ptr<Object>> owned;
};

}  // namespace dh
