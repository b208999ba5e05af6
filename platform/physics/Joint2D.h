#pragma once

#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

class b2Body;
class b2Joint;
class b2World;

namespace dh {

class Rigidbody2D;

// Base of the joints. A joint ties the Rigidbody2D on its own object to `connectedBody`,
// or to a fixed point of the world when there is none. It takes effect while it is
// enabled on an active object and both bodies exist; removing it (Destroy) or disabling
// it frees the bodies. A joint whose reaction passes `breakForce` or `breakTorque`
// breaks: it is destroyed at the end of that frame.
class Joint2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<Joint2D>& t);

    Rigidbody2D* AttachedRigidbody() const;
    Rigidbody2D* ConnectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);
    float BreakForce() const { return breakForce; }
    void SetBreakForce(float value) { breakForce = value; }
    float BreakTorque() const { return breakTorque; }
    void SetBreakTorque(float value) { breakTorque = value; }

    // What the joint did in the last physics step; 0 while it is not in effect.
    Vector2 ReactionForce() const;
    float ReactionTorque() const;
    // True while the joint holds its bodies in the physics world.
    bool IsInEffect() const { return joint != nullptr; }

protected:
    // Makes the Box2D joint between the own body and the other one (the world's fixed
    // body when there is no connected body).
    virtual b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) = 0;
    // Settings changed: the joint is made again before the next step or query.
    void Rebuild();
    b2Joint* BoxJoint() const { return joint; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Ref<Rigidbody2D> connectedBody;
    bool enableCollision = false;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    b2Joint* joint = nullptr;
    bool registered = false;
    bool broken = false;
};

}  // namespace dh
