#pragma once

#include "gore/areas/EventComponentArea.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

// Pushes a body part away from the centre of the area that fired.
class ImpulsePhysicBody : public EventComponentArea<ImpulsePhysicBody> {
public:
    static void Reflect(TypeBuilder<ImpulsePhysicBody>& t);

    Ref<Rigidbody2D> body;
    int impulse = 0;
    float torque = 0.0f;

    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
