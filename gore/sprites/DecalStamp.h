#pragma once

#include "gore/sprites/SpriteWithDamage.h"

namespace dh {

class Texture2D;

// Stamps one decal into the RGBA8 rows of a texture, turned and scaled: the work of
// SpriteWithDamage::AddDecal. The blends SpriteWithDamage knows run on bytes; any other
// blend is called per pixel on float colours.
class DecalStamp {
public:
    static void Stamp(Texture2D& texture, const Texture2D& decal, SpriteWithDamage::MethodOverlayColor overlay,
                      float cx, float cy, float rotate, float sx, float sy);
};

}  // namespace dh
