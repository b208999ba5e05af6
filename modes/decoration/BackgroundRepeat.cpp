/*
 * Keeps a strip of pictures under a moving camera by shifting each one in whole strip widths.
 * Start measures the strip and stores a home position and slide offset per picture; Update derives
 * each place from these alone, so no error builds up over time.
 */
#include "modes/decoration/BackgroundRepeat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The picture's left and right edges from its renderer's origin, in world units.
float LeftBound(const Sprite& sprite) { return -sprite.Pivot().x / sprite.PixelsPerUnit(); }
float RightBound(const Sprite& sprite) { return (sprite.RectSize().x - sprite.Pivot().x) / sprite.PixelsPerUnit(); }

}  // namespace

void BackgroundRepeat::Reflect(TypeBuilder<BackgroundRepeat>& t) {
    t.Field("renders", &BackgroundRepeat::renders).Field("gameCamera", &BackgroundRepeat::gameCamera);
}

void BackgroundRepeat::Start() {
    if (!gameCamera) gameCamera = Camera::Main();
    // Both edges start at 0, so the measured strip includes the origin even when no picture
    // touches it.
    float left = 0.0f;
    float right = 0.0f;
    for (const Ref<SpriteRenderer>& render : renders) {
        const Sprite* sprite = render ? render->sprite.Get() : nullptr;
        if (!sprite) continue;
        const float x = render->GetTransform().LocalPosition().x;
        left = std::min(left, x + LeftBound(*sprite));
        right = std::max(right, x + RightBound(*sprite));
    }
    rectRender = {left, right, std::fabs(right - left)};
    startPosition.clear();
    slidePosition.clear();
    for (const Ref<SpriteRenderer>& render : renders) {
        const Sprite* sprite = render ? render->sprite.Get() : nullptr;
        const Vector3 local = render ? render->GetTransform().LocalPosition() : Vector3{};
        // Missing renderers still get an entry, because Update uses one index for all three lists.
        startPosition.push_back(local);
        slidePosition.push_back(sprite ? right - (local.x + RightBound(*sprite)) : 0.0f);
    }
}

void BackgroundRepeat::Update() {
    const Camera* camera = gameCamera.Get();
    if (!camera || rectRender.dist <= 0.0f) return;
    const float camLeft = camera->GetTransform().Position().x - camera->orthographicSize * camera->Aspect();
    for (size_t i = 0; i < renders.size(); ++i) {
        SpriteRenderer* render = renders[i].Get();
        if (!render) continue;
        // Two pictures 10 wide covering 0 to 20 have slides of 10 and 0. With the camera's left
        // edge at 12, the first gets floor(22 / 20) = 1 and moves on by 20, while the second gets
        // 0 and stays. Moving back lowers the floor and returns the picture.
        const float shift = Mathf::FloorTo(rectRender.dist * std::floor((camLeft + slidePosition[i]) / rectRender.dist),
                                           2);
        render->GetTransform().SetLocalPosition(startPosition[i] + Vector3{shift, 0.0f, 0.0f});
    }
}

}  // namespace dh
