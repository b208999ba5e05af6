#pragma once

#include <cstdint>
#include <string>

#include "gore/areas/EventComponentArea.h"
#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

class Transform;

// A bleeding wound: once its area fires it emits drops from a point of the body part, at a
// rate, for a number of drops, optionally in pulses, then removes itself.
class SourceOfBlood : public EventComponentArea<SourceOfBlood> {
public:
    // Ring index shared by every pool.
    static std::int32_t& Current();
    static BloodBase::Pool*& ListDrops();

    // The next particle of the pool of `dropsSource`'s kind, or null when that pool is empty.
    static BloodBase* GetDropsList(BloodBase& dropsSource);

    static void Reflect(TypeBuilder<SourceOfBlood>& t);

    std::string nameSource;
    Ref<BloodBase> drops;
    Vector2 localPosition{};
    std::int32_t angle = 0;
    float angleGlobal = 0.0f;
    float scaleAngleObject = 1.0f;
    Ref<Transform> entity;
    std::int32_t deviationAngle = 10;
    std::int32_t elementsInSeconds = 10;
    std::int32_t totalElements = 15;
    std::int32_t totalMax = 0;
    float speedMin = 0.0f;
    float speedMax = 0.1f;
    bool spreadSpeed = false;
    float scale = 1.0f;
    float timePulse = 0.0f;
    float currentTimePulse = 0.0f;
    float timer = 0.0f;
    float speed = 0.0f;
    float stepSpeed = 0.0f;
    Vector3 movePartBody{};
    Ref<Rigidbody2D> body;
    Vector2 globalPosition{};

    void OnStartArea(AreaDamage& startingArea) override;
    void Activation(AreaDamage& firingArea) override;

    void Enable();
    // Starts or stops every wound on this object named `name`.
    void Enable(const std::string& name);
    void Disable(const std::string& name);

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasDrops() const;
    void Emit();
};

}  // namespace dh
