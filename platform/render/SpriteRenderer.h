#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace dh {

// Draws a sprite at its object's transform, tinted, optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* s) { sprite.Reset(s); }

    void Collect(DrawList& list) const override;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace dh
