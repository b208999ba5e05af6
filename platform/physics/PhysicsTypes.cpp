/*
 * Makes the physics components, the material asset and its loader known to the core type registry.
 * The core types go in first, and here each base is registered ahead of the types derived from it.
 * A reset handler is left with the registry for clearing the physics statics.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

void RegisterPhysicsTypes() {
    RegisterCoreTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<PhysicsMaterial2D, DataAsset>("PhysicsMaterial2D");
    registry.Register<Rigidbody2D, Behaviour>("Rigidbody2D");
    registry.Register<Collider2D, Behaviour>("Collider2D");
    registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D");
    registry.Register<Joint2D, Behaviour>("Joint2D");
    registry.Register<AnchoredJoint2D, Joint2D>("AnchoredJoint2D");
    registry.Register<HingeJoint2D, AnchoredJoint2D>("HingeJoint2D");
    registry.Register<FixedJoint2D, AnchoredJoint2D>("FixedJoint2D");
    registry.Register<DistanceJoint2D, AnchoredJoint2D>("DistanceJoint2D");
    PhysicsMaterial2D::RegisterLoader();
    // On a reset the settings and the physics world are dropped first, then the material loader is
    // added to the asset store once more.
    registry.AddStaticReset("physics", [] {
        Physics2D::Reset();
        PhysicsMaterial2D::RegisterLoader();
    });
}

}  // namespace dh
