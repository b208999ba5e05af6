#pragma once

#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

class b2Body;

namespace dh {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
// Force: applied over the next physics step. Impulse: changes the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A rigid body of the physics world. Colliders on its object and on children without a
// body of their own belong to it. Angles are degrees, angular speeds degrees per second;
// torques are in the same degree units (a torque impulse T changes the angular velocity
// by T / inertia degrees per second). A body that is not simulated, disabled or on an
// inactive object takes part in nothing; its colliders neither collide nor answer queries.
class Rigidbody2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic);
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    // The mass is set, not derived from the colliders; they only place the centre of mass.
    float Mass() const { return mass; }
    void SetMass(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 WorldCenterOfMass() const;
    float Inertia() const;
    bool IsAwake() const;
    void WakeUp();

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Reaches the position (rotation) by the end of the next physics step, moving through
    // the space between rather than jumping, as kinematic bodies are driven.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    const std::vector<Collider2D*>& AttachedColliders() const { return colliders; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Body* Body() const;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    // Kept while no Box2D body exists, and handed to it when it is made.
    Vector2 velocity{};
    float angularVelocity = 0.0f;

    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    Affine2D syncedWorld;   // the transform as the body last saw it
    Affine2D shapeFrame;    // the object's space -> the body's (its scale and mirroring)
    float syncedAngle = 0;  // the body's angle then, radians
    int depth = 0;
    bool massDirty = false;
    bool hasMoveTarget = false, hasRotationTarget = false;
    Vector2 moveTarget{};
    float rotationTarget = 0;
};

// Scene data names body types "Dynamic", "Kinematic", "Static" (or 0, 1, 2).
template <>
struct FieldTraits<RigidbodyType2D> {
    static void Read(const nlohmann::json& j, RigidbodyType2D& out, LoadContext& ctx);
    static void Write(const RigidbodyType2D& v, nlohmann::json& out);
    static void Copy(const RigidbodyType2D& from, RigidbodyType2D& to, const CloneMap&) { to = from; }
};

}  // namespace dh
