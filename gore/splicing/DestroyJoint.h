#pragma once

#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "platform/core/Ref.h"
#include "platform/physics/AnchoredJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

// Tears the joints between two bodies: the limb comes off, pushed apart from the joint's
// anchor when `impulse` or `torque` is set. Fires once, then removes itself.
class DestroyJoint : public EventComponentArea<DestroyJoint> {
public:
    static void Reflect(TypeBuilder<DestroyJoint>& t);

    Ref<Rigidbody2D> body;
    Ref<Rigidbody2D> connectedBody;
    int impulse = 0;
    float torque = 0.0f;
    Ref<AnchoredJoint2D> anchoredJoint;

    void Activation(AreaDamage& firingArea) override;

private:
    std::vector<Joint2D*> listDestroy;
};

}  // namespace dh
