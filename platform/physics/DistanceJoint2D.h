#pragma once

#include "platform/physics/AnchoredJoint2D.h"

namespace dh {

// Keeps the anchors `distance` apart (with `autoConfigureDistance`, the distance they
// have when the joint takes effect); with `maxDistanceOnly` they may come closer, as on
// a rope.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    static void Reflect(TypeBuilder<DistanceJoint2D>& t);

    float Distance() const { return distance; }
    void SetDistance(float value);
    bool AutoConfigureDistance() const { return autoConfigureDistance; }
    bool MaxDistanceOnly() const { return maxDistanceOnly; }
    void SetMaxDistanceOnly(bool value);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    float distance = 1.0f;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;
};

}  // namespace dh
