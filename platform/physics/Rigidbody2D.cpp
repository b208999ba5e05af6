/*
 * Keeps a rigid body's settings in its own fields and passes changes on to the Box2D body when
 * there is one. Enabling hands the component to the PhysicsWorld, which makes the Box2D body when
 * it next builds; code that needs the body goes through Body(), which forces that build first.
 * Setters of stored fields write the field before asking for the body, so the value holds with or
 * without one. Getters of moving state prefer Box2D's and fall back to the field or transform.
 * Angles are converted between degrees and radians here.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace dh {
namespace {

// Indexed by the enumerator's value, so the order must match RigidbodyType2D.
constexpr const char* typeNames[] = {"Dynamic", "Kinematic", "Static"};

}  // namespace

void FieldTraits<RigidbodyType2D>::Read(const nlohmann::json& j, RigidbodyType2D& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v < 0 || v > 2) ctx.Fail("expected 0, 1 or 2");
        out = static_cast<RigidbodyType2D>(v);
        return;
    }
    // Names must match exactly, case included.
    if (j.is_string())
        for (int i = 0; i < 3; ++i)
            if (j.get<std::string>() == typeNames[i]) {
                out = static_cast<RigidbodyType2D>(i);
                return;
            }
    ctx.Fail("expected \"Dynamic\", \"Kinematic\" or \"Static\"");
}

// Writes the name even if the data was read as a number: 1 comes back out as "Kinematic".
void FieldTraits<RigidbodyType2D>::Write(const RigidbodyType2D& v, nlohmann::json& out) {
    out = typeNames[static_cast<int>(v)];
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity)
        .Method("WakeUp", &Rigidbody2D::WakeUp);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody2D::OnDisable() {
    // Existing() rather than Get(), so that disabling a body during teardown does not make a new
    // physics world.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}

// Null when no Box2D body exists, as callers must expect. The build is skipped for a disabled or
// inactive component, which has nothing due.
b2Body* Rigidbody2D::Body() const {
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Build();
    return body;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (b2Body* b = Body()) {
        b->SetType(ToB2Type(type));
        // Box2D recomputes mass from the fixtures when the type changes, so the set mass has to be
        // applied again.
        PhysicsWorld::Get().MassChanged(*this);
    }
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    b2Body* b = Body();
    // Enabling makes Box2D add or drop the body's broad-phase proxies, so an unchanged state stops
    // here.
    if (!b || b->IsEnabled() == value) return;
    b->SetEnabled(value);
    // Scans pass a body that is switched off by, so it takes its object's pose now.
    if (value) PhysicsWorld::Get().SwitchedOn(*this);
}

void Rigidbody2D::SetMass(float value) {
    // Zero and negative masses become 0.0001, which keeps the inverse mass finite.
    mass = std::max(value, 1e-4f);
    if (Body()) PhysicsWorld::Get().MassChanged(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (b2Body* b = Body()) b->SetGravityScale(value);
}

void Rigidbody2D::SetDrag(float value) {
    drag = value;
    if (b2Body* b = Body()) b->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = value;
    if (b2Body* b = Body()) b->SetAngularDamping(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (b2Body* b = Body()) {
        b->SetFixedRotation(value);
        // SetFixedRotation also resets Box2D's mass data, which would lose the set mass.
        PhysicsWorld::Get().MassChanged(*this);
    }
}

Vector2 Rigidbody2D::Position() const {
    if (const b2Body* b = Body()) return FromB2(b->GetPosition());
    return GetTransform().Position().XY();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (b2Body* b = Body()) {
        b->SetTransform(ToB2(position), b->GetAngle());
        // SetTransform alone leaves a sleeping body asleep.
        b->SetAwake(true);
        // Records the transform as already seen by the body, since both now hold the same pose.
        syncedWorld = t.LocalToWorldMatrix();
    }
}

float Rigidbody2D::Rotation() const {
    if (const b2Body* b = Body()) return b->GetAngle() * Mathf::Rad2Deg;
    return GetTransform().Rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    b2Body* b = Body();
    if (!b) {
        GetTransform().SetRotation(degrees);
        return;
    }
    const float angle = degrees * Mathf::Deg2Rad;
    b->SetTransform(b->GetPosition(), angle);
    b->SetAwake(true);
    // The transform takes the body's position along with the new angle, so both sides agree on the
    // whole pose.
    syncedWorld = PlaceTransform(GetTransform(), FromB2(b->GetPosition()), angle);
    syncedAngle = angle;
}

Vector2 Rigidbody2D::Velocity() const {
    if (const b2Body* b = Body()) return FromB2(b->GetLinearVelocity());
    return velocity;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = value;
    if (b2Body* b = Body()) b->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::AngularVelocity() const {
    if (const b2Body* b = Body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (const b2Body* b = Body()) return FromB2(b->GetWorldCenter());
    return GetTransform().Position().XY();
}

float Rigidbody2D::Inertia() const {
    const b2Body* b = Body();
    // Box2D gives the inertia about the body's origin, not about its centre of mass.
    return b ? b->GetInertia() : 0.0f;
}

bool Rigidbody2D::IsAwake() const {
    const b2Body* b = Body();
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Body()) b->SetAwake(true);
}

// Box2D ignores this for bodies that are not dynamic. With mass 2, an impulse of (4, 0) adds 2 to
// the x velocity at once; `true` wakes a sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || !simulated) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || !simulated) return;
    // The position is a world point; off the centre of mass, the push also adds spin.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else b->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || !simulated) return;
    // Scaling by Deg2Rad makes the result come out in degrees: an impulse of 90 at inertia 2 is
    // 1.571 / 2 = 0.785 rad/s, or 45 degrees per second.
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque * Mathf::Deg2Rad, true);
    else b->ApplyTorque(torque * Mathf::Deg2Rad, true);
}

// Only notes the target, so the last call before it is used wins. Position and rotation have
// separate flags and can be driven alone.
void Rigidbody2D::MovePosition(Vector2 position) {
    hasMoveTarget = true;
    moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget = true;
    rotationTarget = degrees;
}

}  // namespace dh
