/*
 * Turns the distance settings into a Box2D distance joint. The setters store their value and call
 * Rebuild, so a change takes effect through CreateJoint.
 */
#include "platform/physics/DistanceJoint2D.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace dh {

void DistanceJoint2D::Reflect(TypeBuilder<DistanceJoint2D>& t) {
    t.Field("distance", &DistanceJoint2D::distance)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}

void DistanceJoint2D::SetDistance(float value) {
    distance = value;
    // Left on, the next CreateJoint would overwrite the given distance with the measured one.
    autoConfigureDistance = false;
    Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
    maxDistanceOnly = value;
    Rebuild();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    b2DistanceJointDef def;
    FillAnchored(def, own, other);
    if (autoConfigureDistance)
        distance = b2Distance(own.GetWorldPoint(def.localAnchorA), other.GetWorldPoint(def.localAnchorB));
    // A distance of 0 or less is raised to b2_linearSlop.
    def.length = std::max(distance, b2_linearSlop);
    def.maxLength = def.length;
    // A distance of 3 allows 0 to 3 as a rope, otherwise exactly 3.
    def.minLength = maxDistanceOnly ? 0.0f : def.length;
    return world.CreateJoint(&def);
}

}  // namespace dh
