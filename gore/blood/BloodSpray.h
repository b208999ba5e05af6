#pragma once

#include <cstdint>
#include <vector>

#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

class AnimatorSprite;
class Transform;

// A spray of blood thrown out of the surface along the hit normal: an animated streak that
// arcs down and leaves the splat of the frame it was showing when it reached the floor.
class BloodSpray : public BloodBase {
public:
    static std::int32_t& Max();
    static Pool& ListDrops();

    static void Reflect(TypeBuilder<BloodSpray>& t);

    float angleScatter = 0.0f;
    float impulse = 0.0f;
    Vector2 move{};  // displacement per frame
    Vector2 gravity{};
    float floor = 0.0f;
    std::vector<Ref<Sprite>> floorSprites;
    Ref<SpriteRenderer> renderOnFloor;
    float timeMove = 0.0f;
    Ref<AnimatorSprite> animator;
    std::int32_t startSpeedAnimation = 0;
    Ref<SpriteRenderer> render;
    Ref<Transform> transformMove;
    Vector3 lastPositionObject{};

    ~BloodSpray() override;

    void OnGetDrops() override;
    void OnEffectHitBullet(const HitBullet& hitBullet) override;
    void SetMove(float speed, float angle) override;
    void SetFloor(float value) override;
    Pool& GetListObjects() override;

    // Adds the movement of `transform` once to the spray's displacement.
    void SetObjectMove(Transform* transform);

protected:
    void Awake() override;
    void Update() override;

private:
    void Land();
};

}  // namespace dh
