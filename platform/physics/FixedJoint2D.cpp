/*
 * Turns the spring settings into a Box2D weld joint; the setters clamp negatives to 0 and ask for
 * a rebuild.
 */
#include "platform/physics/FixedJoint2D.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace dh {

void FixedJoint2D::Reflect(TypeBuilder<FixedJoint2D>& t) {
    t.Field("frequency", &FixedJoint2D::frequency).Field("dampingRatio", &FixedJoint2D::dampingRatio);
}

void FixedJoint2D::SetFrequency(float value) {
    frequency = std::max(0.0f, value);
    Rebuild();
}

void FixedJoint2D::SetDampingRatio(float value) {
    dampingRatio = std::max(0.0f, value);
    Rebuild();
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    b2WeldJointDef def;
    FillAnchored(def, own, other);
    // Taken from the current rotations, so a rebuild adopts the angle the bodies have by then.
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    // Skipped at frequency 0, which leaves stiffness 0, Box2D's rigid weld.
    if (frequency > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, &own, &other);
    return world.CreateJoint(&def);
}

}  // namespace dh
