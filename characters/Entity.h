#pragma once

#include <vector>

#include "gore/areas/AreaDamage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// Something shots can hurt: health, the damage areas of its body, and its death.
class Entity : public Behaviour {
public:
    static void Reflect(TypeBuilder<Entity>& t);

    std::vector<Ref<AreaDamage>> areasCache;
    float health = 10.0f;
    std::vector<Ref<Collider2D>> collidersBody;
    bool isDead = false;
    float timeDeath = 0.0f;

    // Living entities, and those that died in this hundredth of a second, are hit first.
    virtual bool IsHighPriorityBullet() const;
    virtual void Death();

    // Every damage area under the entity's object, inactive ones included; collected once.
    const std::vector<Ref<AreaDamage>>& areas();

    // Tests a world hit against every area with the area's own radius; with `idEvent`,
    // only areas that answer to that event.
    void HitTestArea(Vector2 point, float damage);
    void HitTestArea(Vector2 point, float damage, std::string_view idEvent);

    // max(0, health - damage), dying when it reaches 0; the two-argument form does not
    // store the result.
    float HealthDamage(float damage, float fromHealth);
    float HealthDamage(float damage);

    // Died in an earlier hundredth of a second.
    bool IsDeadFrame() const;
};

}  // namespace dh
