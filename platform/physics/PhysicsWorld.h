#pragma once

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Affine2D.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class Behaviour;
class Collider2D;
class Joint2D;
class Rigidbody2D;
class Scene;
class Transform;
class World;
enum class RigidbodyType2D;

b2BodyType ToB2Type(RigidbodyType2D type);
// Puts a transform at a body's pose (radians); returns its new local -> world map.
Affine2D PlaceTransform(Transform& t, Vector2 position, float radians);
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The Box2D world behind the physics components (inside the layer only). One exists per
// running World and is rebuilt when another scene is loaded. It makes Box2D objects for
// live components, reads moved transforms into Box2D, steps it in the frame's physics
// phase, writes simulated poses back and delivers contact events.
class PhysicsWorld {
public:
    // The physics world of the running scene, made and hooked into the frame on first use.
    static PhysicsWorld& Get();
    // The current physics world if there is one, without making one.
    static PhysicsWorld* Existing();
    static void Drop();
    // The collider a Box2D fixture was made for.
    static Collider2D* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }

    ~PhysicsWorld();

    b2World& Box2D() { return *box2d; }

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    // A disabled collider keeps its fixtures, which take part in nothing until it is back.
    void Sleep(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    // Something of the component changed that needs its Box2D side made again.
    void Changed(Collider2D& collider);
    void Changed(Joint2D& joint);
    void MassChanged(Rigidbody2D& body);
    void RefilterAll();

    // Brings Box2D up to date for a query.
    void SyncForQuery();
    // Makes the Box2D bodies and fixtures that are due, without reading transforms.
    void Build();
    // Then the joints that are due.
    void BuildJoints();
    void ScanTransforms();
    // Reads a body that was just switched on, and its colliders, into Box2D as the scan does.
    void SwitchedOn(Rigidbody2D& body);
    void Step(float dt);

    unsigned NextQueryStamp() { return ++queryStamp; }
    int BodyCount() const { return box2d->GetBodyCount(); }

private:
    class Events;
    class Goodbyes;
    struct ContactEvent;

    PhysicsWorld();
    void EnsureScene();
    void MakeBox2D();
    void DetachAll();
    void CreateBody(Rigidbody2D& b);
    void DestroyBody(Rigidbody2D& b);
    void RebuildCollider(Collider2D& c);
    void ClearFixtures(Collider2D& c);
    void TrackTransform(Collider2D& c);
    void ApplyMass(Rigidbody2D& b);
    void TryCreateJoint(Joint2D& j);
    void DestroyJoint(Joint2D& j);
    void ScanBody(Rigidbody2D& body);
    void ApplyMoves(float dt);
    void WriteBack();
    void CheckBreaks(float dt);
    void DeliverContacts();
    b2Body& Ground();

    std::unique_ptr<b2World> box2d;
    std::unique_ptr<Events> events;
    std::unique_ptr<Goodbyes> goodbyes;
    b2Body* ground = nullptr;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    std::vector<ContactEvent> contactEvents;
    // Scratch of a step, kept so that steady steps allocate nothing.
    std::vector<ContactEvent> deliveredEvents;
    std::vector<Joint2D*> jointsChecked;
    std::vector<Ref<Behaviour>> contactListeners;

    World* owner = nullptr;
    const Scene* scene = nullptr;
    std::weak_ptr<int> hookAlive;  // expires with the World's hooks
    int hookId = 0;
    bool structureDirty = false;
    bool jointsDirty = false;
    bool depthsDirty = false;
    bool building = false;
    bool pairsDue = false;  // woken fixtures wait to be paired with what they overlap
    long long scannedAt = -1;
    long long stepCount = 0;
    unsigned queryStamp = 0;
};

}  // namespace dh
