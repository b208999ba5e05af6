/*
 * Drives a Box2D revolute joint from limits and motor settings kept in degrees, converting to
 * radians on the way in and back to degrees on the way out. CreateJoint copies all the settings
 * into a new joint. The setters store the value and, when a joint exists, change it in place, so
 * the reference angle survives.
 */
#include "platform/physics/HingeJoint2D.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace dh {
namespace {

// The cast holds because CreateJoint in this class makes revolute joints.
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }

// Box2D wants lower <= upper; authored limits may come either way round.
std::pair<float, float> Radians(const JointAngleLimits2D& limits) {
    // Limits of 90 and -45 come out as about -0.785 and 1.571.
    return {std::min(limits.min, limits.max) * Mathf::Deg2Rad, std::max(limits.min, limits.max) * Mathf::Deg2Rad};
}

}  // namespace

void JointMotor2D::Reflect(RecordFields<JointMotor2D>& r) {
    r.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointAngleLimits2D::Reflect(RecordFields<JointAngleLimits2D>& r) {
    r.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    t.Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    b2RevoluteJointDef def;
    FillAnchored(def, own, other);
    // The joint angle starts at 0 here: with the own body at 10 degrees and the other at 40, the
    // reference is 30 degrees in radians, and turning the other to 50 reads as 20.
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    def.enableLimit = useLimits;
    // Limits and motor values are filled in even when switched off, so that SetUseLimits and
    // SetUseMotor need only flip the flag later.
    std::tie(def.lowerAngle, def.upperAngle) = Radians(limits);
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor.maxMotorTorque;
    return world.CreateJoint(&def);
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits = value;
    if (b2Joint* j = BoxJoint()) Revolute(j)->EnableLimit(value);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
    limits = value;
    // Without a joint the new limits just wait in the field for CreateJoint.
    if (b2Joint* j = BoxJoint()) {
        const auto [lower, upper] = Radians(limits);
        Revolute(j)->SetLimits(lower, upper);
    }
}

void HingeJoint2D::SetUseMotor(bool value) {
    useMotor = value;
    if (b2Joint* j = BoxJoint()) Revolute(j)->EnableMotor(value);
}

void HingeJoint2D::SetMotor(JointMotor2D value) {
    motor = value;
    if (b2Joint* j = BoxJoint()) {
        Revolute(j)->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        Revolute(j)->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float HingeJoint2D::JointAngle() const {
    const b2Joint* j = BoxJoint();
    return j ? static_cast<const b2RevoluteJoint*>(j)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    const b2Joint* j = BoxJoint();
    return j ? static_cast<const b2RevoluteJoint*>(j)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::ReferenceAngle() const {
    const b2Joint* j = BoxJoint();
    return j ? static_cast<const b2RevoluteJoint*>(j)->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace dh
