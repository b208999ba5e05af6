#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class AnimatorSprite;
struct HitBullet;

// Base of every pooled particle. A particle is free while its object is inactive and in use
// while it is active; pools hand out free ones first.
class BloodBase : public Behaviour {
public:
    using Pool = std::vector<Ref<BloodBase>>;

    // Taken from its pool: the object is activated and the component enabled.
    virtual void OnGetDrops();
    // Moved to the hit point.
    virtual void OnEffectHitBullet(const HitBullet& hitBullet);
    virtual void SetMove(float speed, float angle);
    virtual void SetFloor(float value);
    virtual void AddSpeedBody(Vector2 speed);
    // The pool of this kind; kinds without a pool have none.
    virtual Pool& GetListObjects();

    void SetScale(float scaleX, float scaleY);

protected:
    // `list`, made with `max` empty slots on first use, or emptied when `max` < 1.
    static Pool& PoolSlots(Pool& list, std::int32_t max);
    // A velocity of `speed` along `angle` degrees, each axis cut to two decimals.
    static Vector2 MoveAlong(float speed, float angle);
    // Stretches the particle randomly along one axis or the other.
    void RandomStretch();
    // Enables `animator` and plays one of its animations at random from the first frame, at
    // 1 to `slower` frames a second below `authoredSpeed`.
    static void PlayRandomAnimation(AnimatorSprite& animator, std::int32_t authoredSpeed, std::int32_t slower);
    // Stops and disables `animator`; the index of the frame it was showing.
    static int StopAnimation(AnimatorSprite& animator);

private:
    Pool noPool;
};

}  // namespace dh
