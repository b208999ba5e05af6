#pragma once

#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/AnchoredJoint2D.h"

namespace dh {

// Angle range of a hinge in degrees, measured as the joint angle.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
    static void Reflect(RecordFields<JointAngleLimits2D>& r);
};

// Motor of a hinge: target speed in degrees per second, torque it may use.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
    static void Reflect(RecordFields<JointMotor2D>& r);
};

// A pin through both anchors about which the bodies turn freely, or within `limits`.
// The joint angle is the connected body's rotation minus the own body's, less the
// reference angle: that difference when the joint took effect.
class HingeJoint2D : public AnchoredJoint2D {
public:
    static void Reflect(TypeBuilder<HingeJoint2D>& t);

    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    JointAngleLimits2D Limits() const { return limits; }
    void SetLimits(JointAngleLimits2D value);
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value);
    JointMotor2D Motor() const { return motor; }
    void SetMotor(JointMotor2D value);

    // Degrees, and degrees per second; 0 while the joint is not in effect.
    float JointAngle() const;
    float JointSpeed() const;
    float ReferenceAngle() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;
};

}  // namespace dh
