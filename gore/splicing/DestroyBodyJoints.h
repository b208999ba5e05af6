#pragma once

#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

// Frees a body from every joint that holds it or that it holds, pushing it off its first
// hinge when `impulse` or `torque` is set. Fires once, then removes itself.
class DestroyBodyJoints : public EventComponentArea<DestroyBodyJoints> {
public:
    static void Reflect(TypeBuilder<DestroyBodyJoints>& t);

    Ref<Rigidbody2D> body;
    int impulse = 0;
    float torque = 0.0f;
    Ref<HingeJoint2D> hingleJoint;

    void Activation(AreaDamage& firingArea) override;

private:
    std::vector<Joint2D*> listDestroy;
};

}  // namespace dh
