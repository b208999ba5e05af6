#pragma once

#include <cstdint>
#include <vector>

#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

class AnimatorSprite;
class Transform;

// A blood drop: flies with a random animation of its own, falls and leaves on the floor
// the splat of the frame it last showed. Repeated hits at one spot spurt faster; splats
// crowd out beyond two within `maxDistSpeed`.
class Blood : public BloodBase {
public:
    static std::int32_t& Max();
    static Pool& ListDrops();
    // Every drop under the first drop's parent, inactive ones too.
    static std::vector<Ref<Blood>>& DropsScene();

    static void Reflect(TypeBuilder<Blood>& t);

    std::int32_t angleHit = 90;
    float angleScatter = 0.0f;
    float speedOnHit = 0.0f;
    float addSpeedInPoint = 0.0f;
    float maxDistSpeed = 0.0f;
    Vector2 move{};
    Vector2 gravity{};
    float floor = 0.0f;
    std::vector<Ref<Sprite>> sprites;
    Ref<SpriteRenderer> renderOnFloor;
    std::int32_t scaleSpeed = 0;
    Ref<AnimatorSprite> animator;
    // The animator's authored frame rate; each drop plays a little slower.
    std::int32_t startSpeedAnimation = 0;
    Ref<SpriteRenderer> render;
    float scaleDeltaTime = 0.0f;
    Ref<Transform> transformMove;
    Vector3 lastPositionObject{};

    ~Blood() override;

    void OnGetDrops() override;
    void OnEffectHitBullet(const HitBullet& hitBullet) override;
    void SetMove(float speed, float angle) override;
    void SetFloor(float value) override;
    void AddSpeedBody(Vector2 speed) override;
    Pool& GetListObjects() override;

    // Adds the movement of `transform` once to the drop's velocity.
    void SetObjectMove(Transform* transform);

    // True while the drop lies on the floor with its splat shown.
    bool ShowsSplat() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Land();
    void HideSplat();
};

}  // namespace dh
