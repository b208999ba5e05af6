#pragma once

#include "platform/physics/AnchoredJoint2D.h"

namespace dh {

// Holds both bodies at the anchors with the angle between them they had when the joint
// took effect. `frequency` 0 is rigid; above 0 the hold springs (cycles per second,
// damped by `dampingRatio`).
class FixedJoint2D : public AnchoredJoint2D {
public:
    static void Reflect(TypeBuilder<FixedJoint2D>& t);

    float Frequency() const { return frequency; }
    void SetFrequency(float value);
    float DampingRatio() const { return dampingRatio; }
    void SetDampingRatio(float value);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    float frequency = 0.0f;
    float dampingRatio = 0.0f;
};

}  // namespace dh
